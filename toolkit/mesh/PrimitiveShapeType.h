// PrimitiveShapeType: the primitives PrimitiveShape can build, with their names for listing.
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "toolkit/text/EnumTable.h"

enum class PrimitiveShapeType { Box = 0, Cone = 1, Cylinder = 2, UvSphere = 3, IcoSphere = 4, Torus = 5 };

template <>
struct EnumInfo<PrimitiveShapeType> {
  // Add a row and raise the size with each new enumerator: without its row, EnumName returns an
  // empty name and SortedEnumEntries leaves the value out. Rows may stand in any order, since
  // listing sorts them.
  static constexpr std::array<std::pair<PrimitiveShapeType, std::string_view>, 6> entries{{
      {PrimitiveShapeType::Box, "Box"},
      {PrimitiveShapeType::Cone, "Cone"},
      {PrimitiveShapeType::Cylinder, "Cylinder"},
      {PrimitiveShapeType::UvSphere, "UvSphere"},
      {PrimitiveShapeType::IcoSphere, "IcoSphere"},
      {PrimitiveShapeType::Torus, "Torus"},
  }};
};
