#include "i18n/Language.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

struct CodeCase {
  const char* code;
  int idioma;
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }

const CodeCase kCodes[] = {
    {"es", 1},
    {"pt", 2},
    {"de", 3},
    {"ru", 4},
    {"zh", 5},
    {"fr", 6},
    {"it", 7},
    {"ja", 8},
    // Every other code, and anything that is not exactly one of the eight, is English.
    {"en", 0},
    {"ko", 0},
    {"", 0},
    {"FR", 0},
    {"fr_FR", 0},
    {"f", 0},
    {"esp", 0},
    {"pt-BR", 0},
};

class LanguageIndex : public ::testing::TestWithParam<CodeCase> {};

TEST_P(LanguageIndex, ComparesTheCodeExactly) { EXPECT_EQ(languageIndex(GetParam().code), GetParam().idioma); }

INSTANTIATE_TEST_SUITE_P(Codes, LanguageIndex, ::testing::ValuesIn(kCodes));

}  // namespace
}  // namespace ts
