// Layers: masks from numbers (only the low five bits count), names both ways, and the
// layer read back from a mask.
#include <gtest/gtest.h>

#include "toolkit/curves/Lyr.h"

namespace {

TEST(LyrTest, MaskUsesTheLowFiveBitsOfTheLayer) {
  struct Case {
    int layer;
    uint32_t mask;
  };
  // The low five bits make the number wrap: 33 becomes 1 and gives mask 2, -1 becomes 31, and -32
  // becomes 0.
  const Case cases[] = {{0, 1u}, {8, 256u}, {31, 0x80000000u}, {32, 1u}, {33, 2u}, {-1, 0x80000000u}, {-32, 1u}};
  for (const Case& c : cases) EXPECT_EQ(Lyr::LayerLm(c.layer), c.mask) << "layer " << c.layer;
}

TEST(LyrTest, NamesAndNumbersBothWays) {
  for (int layer : {0, 1, 2, 4, 5}) {
    std::string name = Lyr::LayerName(layer);
    ASSERT_FALSE(name.empty()) << layer;
    EXPECT_EQ(Lyr::NameLayer(name), layer);
    EXPECT_EQ(Lyr::NameLm(name), Lyr::LayerLm(layer));
  }
  EXPECT_EQ(Lyr::LayerName(0), "Default");
  // Unlike masks, names don't wrap: 32 and -1 give an empty name, as do the unnamed layers 3 and
  // 20.
  for (int layer : {3, 20, 32, -1}) EXPECT_EQ(Lyr::LayerName(layer), "") << layer;
  // Lookup is case-sensitive, so "default" is unknown although "Default" exists.
  for (const char* name : {"Road", "default", ""}) {
    EXPECT_EQ(Lyr::NameLayer(name), -1) << name;
    EXPECT_EQ(Lyr::NameLm(name), 0x80000000u) << name;  // -1 keeps only bit 31
  }
}

TEST(LyrTest, LayerFromMaskIsItsLowestLayer) {
  struct Case {
    uint32_t mask;
    int layer;
  };
  // 0b10100 holds layers 2 and 4, and the lower one is returned. An empty mask gives -1.
  const Case cases[] = {{1u, 0}, {256u, 8}, {0x80000000u, 31}, {0b10100u, 2}, {0u, -1}};
  for (const Case& c : cases) EXPECT_EQ(Lyr::LmLayer(c.mask), c.layer) << c.mask;
  EXPECT_EQ(Lyr::LmName(Lyr::LayerLm(5)), Lyr::LayerName(5));
  EXPECT_EQ(Lyr::LmName(0u), "");
}

}  // namespace
