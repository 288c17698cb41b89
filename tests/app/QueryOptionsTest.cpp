// The page address's query as command-line arguments, and through ParseOptions as a
// run's options: the web build starts only from a query that means something.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/QueryOptions.h"

namespace {

using Args = std::vector<std::string>;

TEST(QueryOptions, KeysBecomeTheirOptions) {
  struct Case {
    const char* query;
    Args args;
  } cases[] = {
      {"", {}},
      {"?", {}},
      {"?seed=1&autoplay=1&levels=3&scene=engine-demo",
       {"--seed", "1", "--autoplay", "--levels", "3", "--scene", "engine-demo"}},
      {"autoplay=careless", {"--autoplay=careless"}},
      {"?autoplay=0&seed=7", {"--seed", "7"}},
      {"?autoplay", {"--autoplay"}},
      {"?scene=road%2Ddemo&&frames=10", {"--scene", "road-demo", "--frames", "10"}},
      {"?scene=a+b", {"--scene", "a b"}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto args = QueryToArguments(c.query, error);
    ASSERT_TRUE(args) << c.query << ": " << error;
    EXPECT_EQ(*args, c.args) << c.query;
  }
}

TEST(QueryOptions, UnknownRepeatedOrMalformedKeysAreRefused) {
  for (const char* query : {"?data-dir=/tmp", "?headless=1", "?seed=1&seed=2", "?scene=%zz", "?seed=%4"}) {
    std::string error;
    EXPECT_FALSE(QueryToArguments(query, error)) << query;
    EXPECT_FALSE(error.empty()) << query;
  }
}

// What the page does with the arguments: bad values stop the start with a message.
TEST(QueryOptions, ValuesAreCheckedAsOnTheCommandLine) {
  struct Case {
    const char* query;
    bool starts;
  } cases[] = {{"?seed=1&autoplay=1&levels=1", true}, {"?levels=0", false},  {"?seed=abc", false},
               {"?autoplay=sloppy", false},           {"?frames=-1", false}, {"?levels=2.5", false}};
  for (const Case& c : cases) {
    std::string error;
    Args args = QueryToArguments(c.query, error).value();
    std::vector<const char*> argv{"marketroad"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    Options options;
    ParseResult parsed = ParseOptions(int(argv.size()), argv.data(), options);
    EXPECT_EQ(parsed.exitCode == -1, c.starts) << c.query;
    if (!c.starts) {
      EXPECT_FALSE(parsed.message.empty()) << c.query;
    }
  }
}

}  // namespace
