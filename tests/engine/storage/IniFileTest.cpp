/*
 * Tests IniFile on real files in a scratch folder, mostly by writing through one object and
 * reading back through a second one. Writes stay in memory until close(), or the destructor, puts
 * them in the file and logs one "save" event with the keys written. That is why the writers sit in
 * inner blocks: they must be finished before the file is opened again or inspected. Other tests
 * start from damaged, oversized or missing files and check that the sound keys can still be read.
 */
#include "engine/storage/IniFile.h"
#include "tests/support/TestOs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "tests/engine/storage/ScratchDir.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

class IniFileTest : public testing::Test {
 protected:
  fs::path file() const { return scratch_.path() / "save.ini"; }
  // Binary mode keeps "\r\n" and NUL bytes as given on every platform. The temporary stream closes
  // at the end of the statement, so an IniFile built next sees the whole text.
  void putFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
  std::string fileText() const {
    std::ifstream in(file(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<fs::path> folderEntries() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(scratch_.path())) out.push_back(e.path().filename());
    return out;
  }

  test::ScratchDir scratch_;
  EventLog log_;
};

TEST_F(IniFileTest, NumbersReadBackExactly) {
  // The list goes for the edges of a double: 2^53, beyond which not every whole number fits, the
  // largest and smallest normal values, the smallest denormal, and 0.1 + 0.2, which needs 17
  // significant digits to come back unchanged.
  const double values[] = {0.0,
                           1.0,
                           -3.0,
                           12.0,
                           300.0,
                           1e15,
                           9007199254740992.0,
                           -4611686018427387904.0,
                           0.5,
                           -0.1,
                           1.0 / 3.0,
                           2.0 / 3.0 * 1e-10,
                           123456.789,
                           1e300,
                           -1e-300,
                           DBL_MAX,
                           DBL_MIN,
                           std::numeric_limits<double>::denorm_min(),
                           0.1 + 0.2};
  {
    IniFile ini(file(), &log_, test::testOs());
    for (size_t i = 0; i < std::size(values); ++i) ini.writeReal("N", "k" + std::to_string(i), values[i]);
    ASSERT_TRUE(ini.close());
  }
  IniFile ini(file(), &log_, test::testOs());
  for (size_t i = 0; i < std::size(values); ++i) {
    // The default -777 is not in the list, so a lost key cannot pass for a value.
    const double back = ini.readReal("N", "k" + std::to_string(i), -777.0);
    // Comparing the bytes is stricter than ==, which would accept -0.0 for 0.0.
    EXPECT_EQ(std::memcmp(&back, &values[i], sizeof back), 0) << values[i] << " read back as " << back;
  }
}

TEST_F(IniFileTest, WholeNumbersAreWrittenAsIntegers) {
  {
    IniFile ini(file(), &log_, test::testOs());
    ini.writeReal("GLOBALES", "level", 12);
    ini.writeReal("GLOBALES", "lose", -3);
    // This is above INT_MAX, 2147483647, so a conversion through a 32-bit int could not give these
    // digits.
    ini.writeReal("GLOBALES", "marcador", 4000000000.0);
  }
  IniFile ini(file(), nullptr, test::testOs());
  EXPECT_EQ(ini.readString("GLOBALES", "level", ""), "12");
  EXPECT_EQ(ini.readString("GLOBALES", "lose", ""), "-3");
  EXPECT_EQ(ini.readString("GLOBALES", "marcador", ""), "4000000000");
}

TEST_F(IniFileTest, TextsReadBackExactly) {
  // These texts imitate INI syntax: separators, comment marks, section headers, outer blanks,
  // quotes, escapes and the "<<<" that opens a multi-line value. The one with a NUL passes its
  // length, 10, because a plain literal would end at "nul".
  const std::string texts[] = {
      "",
      "hello world",
      "a=b=c",
      "=starts with equals",
      "#not a comment",
      "; nor this",
      "x # y ; z",
      "[not a section]",
      "UTF-8: ñandú, 日本語, emoji 😀",
      "  blanks around  ",
      "\ttab first",
      "blank last ",
      "line\nbreak",
      "cr\rand\r\ncrlf",
      "key=value\n[evil]\nx=1",
      "\"quoted\"",
      "\"",
      "\"\"",
      "half\"quoted",
      "back\\slash",
      "\\n is not a newline",
      "\" \\n \"",
      "<<<END_OF_TEXT",
      std::string("nul\0inside", 10),
      "G1:2x2:1,2,3,-4",
  };
  {
    IniFile ini(file(), &log_, test::testOs());
    for (size_t i = 0; i < std::size(texts); ++i) {
      ini.writeString("T", "k" + std::to_string(i), texts[i]);
      // Reads must see writes that are not in the file yet. The default "?" is none of the texts,
      // so a lost key also shows for the empty text.
      EXPECT_EQ(ini.readString("T", "k" + std::to_string(i), "?"), texts[i]) << "before close";
    }
    ASSERT_TRUE(ini.close());
  }
  IniFile ini(file(), nullptr, test::testOs());
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(ini.readString("T", "k" + std::to_string(i), "?"), texts[i]) << "text " << i;
  // One of the texts holds "\n[evil]\nx=1"; written as it stands, it would open a new section with
  // a key x.
  EXPECT_FALSE(ini.keyExists("evil", "x")) << "a line break in a value must not add keys";
}

TEST_F(IniFileTest, MissingKeysGiveTheDefault) {
  putFile("[GLOBALES]\nlevel=4\n[Datos]\nobjetos=G1:0x0:\n");
  IniFile ini(file(), &log_, test::testOs());
  EXPECT_TRUE(ini.keyExists("GLOBALES", "level"));
  EXPECT_FALSE(ini.keyExists("GLOBALES", "marcador"));
  EXPECT_FALSE(ini.keyExists("Datos", "level")) << "keys belong to their section";
  EXPECT_FALSE(ini.keyExists("Other", "level"));
  EXPECT_EQ(ini.readReal("GLOBALES", "marcador", 0), 0);
  EXPECT_EQ(ini.readReal("Datos", "level", -1), -1);
  EXPECT_EQ(ini.readString("GLOBALES", "nope", "def"), "def");
  EXPECT_EQ(ini.readReal("GLOBALES", "level", 0), 4);
}

TEST_F(IniFileTest, AMissingFileIsEmpty) {
  IniFile ini(scratch_.path() / "absent.ini", &log_, test::testOs());
  EXPECT_FALSE(ini.keyExists("GLOBALES", "level"));
  EXPECT_EQ(ini.readReal("GLOBALES", "level", 5), 5);
}

// Hand-edited or damaged numbers: either the number the text plainly says,
// or the default.
TEST_F(IniFileTest, ReadRealOfTexts) {
  struct Case {
    const char* text;
    std::optional<double> number;
  };
  // An empty number means that readReal must give the default. A text has to be a decimal number
  // from end to end: "12abc" is not cut to 12, "0x10" is not 16, "1,5" is not 1, and "1e999" is
  // refused because it overflows a double. Leading zeros do not mean octal.
  const Case cases[] = {
      {"42", 42},   {"-2.5", -2.5}, {"+5", 5},     {"1e3", 1000}, {"007", 7},       {"0.1", 0.1}, {"", {}},
      {"abc", {}},  {"12abc", {}},  {"1.2.3", {}}, {"--1", {}},   {"+-1", {}},      {"+", {}},    {"-", {}},
      {"0x10", {}}, {"1e999", {}},  {"1,5", {}},   {"five", {}},  {"G1:1x1:3", {}},
  };
  {
    IniFile ini(file(), nullptr, test::testOs());
    for (size_t i = 0; i < std::size(cases); ++i) ini.writeString("S", "k" + std::to_string(i), cases[i].text);
  }
  IniFile ini(file(), nullptr, test::testOs());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const double got = ini.readReal("S", "k" + std::to_string(i), -99);
    EXPECT_EQ(got, cases[i].number.value_or(-99)) << '"' << cases[i].text << '"';
  }
}

TEST_F(IniFileTest, EventListsKeysInWriteOrder) {
  {
    IniFile ini(file(), &log_, test::testOs());
    ini.writeReal("GLOBALES", "marcador", 10);
    ini.writeReal("GLOBALES", "level", 2);
    ini.writeString("Datos", "objetos", "G1:1x1:0");
    // The second write of level appears again in the event's key list, which records writes and
    // not distinct keys. The file ends up with the later value, 3.
    ini.writeReal("GLOBALES", "level", 3);
    ini.writeReal("GLOBALES", "01", 2);
    EXPECT_TRUE(log_.events().empty()) << "writes stay in memory until close";
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(ini.close());
  }
  ASSERT_EQ(log_.events().size(), 1u) << "the destructor must not close twice";
  const auto e = log_.events()[0];
  EXPECT_EQ(e["kind"], "save");
  EXPECT_EQ(e["file"], "save.ini");
  EXPECT_EQ(e["keys"], nlohmann::json({"marcador", "level", "objetos", "level", "01"}));
  EXPECT_FALSE(e.contains("failed"));

  IniFile ini(file(), nullptr, test::testOs());
  EXPECT_EQ(ini.readReal("GLOBALES", "level", 0), 3);
}

TEST_F(IniFileTest, FileKeepsItsKeyOrder) {
  putFile("; kept\n[B]\nz=1\na=2\nm=3\n[A]\nq=4\n");
  {
    IniFile ini(file(), &log_, test::testOs());
    ini.writeReal("B", "a", 20);
    ini.writeReal("C", "new2", 6);
    ini.writeReal("B", "b", 5);
    ini.writeReal("C", "new1", 7);
  }
  // Comments and blank lines are left out, because the comparison is about the order of sections
  // and keys.
  std::istringstream in(fileText());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != ';') lines.push_back(line);
  // A changed key keeps its place, a new key goes to the end of its section, and a new section
  // follows the old ones. Nothing is sorted: b comes after m, and new2 stays ahead of new1.
  const std::vector<std::string> want = {"[B]", "z=1", "a=20", "m=3", "b=5", "[A]", "q=4", "[C]", "new2=6", "new1=7"};
  EXPECT_EQ(lines, want) << fileText();
}

TEST_F(IniFileTest, CloseWithoutWritesWritesNothing) {
  {
    IniFile ini(file(), &log_, test::testOs());
    ini.readReal("GLOBALES", "level", 0);
    EXPECT_TRUE(ini.close());
  }
  EXPECT_FALSE(fs::exists(file()));

  // The blanks around the equals sign and the empty lines at the end would give away a rewrite
  // that tidied the file.
  const std::string original = "[GLOBALES]\nlevel = 7\n\n\n";
  putFile(original);
  { IniFile ini(file(), &log_, test::testOs()); }
  EXPECT_EQ(fileText(), original);
  EXPECT_TRUE(log_.events().empty());
}

TEST_F(IniFileTest, DestructorClosesAndCloseCanBeRepeated) {
  {
    IniFile ini(file(), &log_, test::testOs());
    ini.writeReal("GLOBALES", "ok", 1);
    ASSERT_TRUE(ini.close());
    // With nothing new to save, a repeated close succeeds and logs nothing. The write after it
    // starts a fresh batch, which the destructor saves, so the second event lists "no" alone.
    EXPECT_TRUE(ini.close());
    ini.writeReal("GLOBALES", "no", 2);
  }
  ASSERT_EQ(log_.events().size(), 2u);
  EXPECT_EQ(log_.events()[1]["keys"], nlohmann::json({"no"}));
  IniFile ini(file(), nullptr, test::testOs());
  EXPECT_EQ(ini.readReal("GLOBALES", "ok", 0), 1);
  EXPECT_EQ(ini.readReal("GLOBALES", "no", 0), 2);
}

TEST_F(IniFileTest, FailedCloseKeepsTheOldFileAndLeavesNoTemporary) {
  // The target is a folder, so the final rename cannot succeed.
  const fs::path target = scratch_.path() / "blocked.ini";
  fs::create_directories(target / "inside");
  {
    IniFile ini(target, &log_, test::testOs());
    ini.writeReal("GLOBALES", "level", 1);
    EXPECT_FALSE(ini.close());
  }
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{"blocked.ini"}) << "temporary file left behind";
  // The destructor ran after the failed close and added no second event, so a failed save is
  // reported once.
  ASSERT_EQ(log_.events().size(), 1u);
  EXPECT_EQ(log_.events()[0]["failed"], true);

  // A missing parent folder is not created; close() returns false instead.
  IniFile lost(scratch_.path() / "no-such-folder" / "save.ini", nullptr, test::testOs());
  lost.writeReal("GLOBALES", "level", 1);
  EXPECT_FALSE(lost.close());
}

// Whatever a damaged file holds, reading it must not crash, sound sections
// after the damage still read, and a write afterwards gives a clean file.
struct Garbage {
  // Becomes part of the test's name, so it must be unique in the list and hold nothing but
  // letters, digits and underscores.
  const char* name;
  std::string text;
};
// gtest finds this through the argument's namespace and uses it when it prints the parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const Garbage& g, std::ostream* os) { *os << g.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from IniFileTest.
class IniFileGarbage : public IniFileTest, public testing::WithParamInterface<Garbage> {};

TEST_P(IniFileGarbage, IsReadWithoutHarm) {
  // The line break ends whatever line the garbage left open, so that [good] starts on a line of
  // its own.
  putFile(GetParam().text + "\n[good]\nk=5\n");
  {
    IniFile ini(file(), &log_, test::testOs());
    // The results of these two reads do not matter: they have to return without a crash, even for
    // an empty section and key.
    ini.readString("GLOBALES", "level", "");
    ini.readReal("", "", 0);
    EXPECT_EQ(ini.readReal("good", "k", 0), 5);
    // Some inputs hold a level already, such as the 1 after the UTF-8 mark; the 8 must replace it.
    ini.writeReal("GLOBALES", "level", 8);
    EXPECT_TRUE(ini.close());
  }
  IniFile ini(file(), nullptr, test::testOs());
  EXPECT_EQ(ini.readReal("GLOBALES", "level", 0), 8);
  EXPECT_EQ(ini.readReal("good", "k", 0), 5);
}

// Four runs through all 256 values make 1024 bytes, so brackets, quotes and line breaks come round
// again after the parser has met them once.
std::string everyByte() {
  std::string s;
  for (int rep = 0; rep < 4; ++rep)
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
  return s;
}

// The two long inputs take half of kMaxFileSize, so that with the [good] section added the file
// stays under the limit and is parsed instead of being refused for its size.
INSTANTIATE_TEST_SUITE_P(
    Inputs, IniFileGarbage,
    testing::Values(Garbage{"EveryByte", everyByte()}, Garbage{"MissingBracket", "[GLOBALES\nlevel=3"},
                    Garbage{"Brackets", "[\n]\n[]\n[[[\n]]]"},
                    Garbage{"HalfTheCapLine", std::string(IniFile::kMaxFileSize / 2, 'x')},
                    Garbage{"HalfTheCapNumber", "[GLOBALES]\nlevel=" + std::string(IniFile::kMaxFileSize / 2, '9')},
                    Garbage{"StrayEquals", "=\n==\n=novalue\nnoequals\n  \t \n"},
                    Garbage{"UnclosedQuote", "[GLOBALES]\nlevel=\"unterminated\nlevel2=\""},
                    Garbage{"UnendedMultiLine", "[GLOBALES]\r\nlevel=2\r\nk=<<<END\r\nnever ended"},
                    Garbage{"Utf8Mark", "\xEF\xBB\xBF[GLOBALES]\nlevel=1"},
                    Garbage{"NulInKey", std::string("[GLOBALES]\nlev\0el=1\n", 18)}),
    [](const testing::TestParamInfo<Garbage>& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, AUtf8MarkDoesNotHideTheFirstSection) {
  // The three bytes before the bracket are the UTF-8 byte order mark. Taken as text, they would
  // keep the line from being a section header, and level would not be found under GLOBALES.
  putFile("\xEF\xBB\xBF[GLOBALES]\nlevel=6\n");
  IniFile ini(file(), nullptr, test::testOs());
  EXPECT_EQ(ini.readReal("GLOBALES", "level", 0), 6);
}

// What a machine crash can leave behind: a block of NUL bytes mid-file.
TEST_F(IniFileTest, NulBytesDoNotHideTheRest) {
  // The NULs run straight into [Datos] with no line break between, so they may count neither as
  // the end of the text nor as part of the header line.
  putFile("[GLOBALES]\nlevel=4\n" + std::string(4096, '\0') + "[Datos]\nobjetos=G1:0x0:\n");
  IniFile ini(file(), nullptr, test::testOs());
  EXPECT_EQ(ini.readReal("GLOBALES", "level", 0), 4);
  EXPECT_EQ(ini.readString("Datos", "objetos", ""), "G1:0x0:");
}

struct MalformedCase {
  const char* name;
  std::string text;
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedLines : public IniFileTest, public testing::WithParamInterface<MalformedCase> {};

// A malformed line loses only itself: the keys after it keep their section,
// and the next close writes no name that holds a line break or a bracket.
TEST_P(MalformedLines, AreSkippedOneByOne) {
  // The bad text sits between x and y of section A. If a broken header such as "[Datos" opened a
  // section, y would move into it and the read of A's y would fail.
  putFile("[A]\nx=1\n" + GetParam().text + "\ny=2\n[B]\nz=3\n");
  {
    IniFile ini(file(), &log_, test::testOs());
    EXPECT_EQ(ini.source(), IniFile::Source::Read);
    EXPECT_EQ(ini.readReal("A", "x", 0), 1);
    EXPECT_EQ(ini.readReal("A", "y", 0), 2);
    EXPECT_EQ(ini.readReal("B", "z", 0), 3);
    // A close without changes leaves the file alone, so this write is needed to make the text
    // checked below IniFile's own output.
    ini.writeReal("B", "w", 4);
    ASSERT_TRUE(ini.close());
  }
  std::istringstream lines(fileText());
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[')
      EXPECT_TRUE(line == "[A]" || line == "[B]") << line;
    else
      EXPECT_EQ(line.find_first_of("[]"), std::string::npos) << line;
  }
  IniFile ini(file(), &log_, test::testOs());
  EXPECT_EQ(ini.readReal("A", "y", 0), 2);
  EXPECT_EQ(ini.readReal("B", "w", 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Lines, MalformedLines,
                         testing::Values(MalformedCase{"SectionWithoutItsBracket", "[Datos"},
                                         MalformedCase{"IndentedSectionWithoutItsBracket", "  [Dat"},
                                         MalformedCase{"SectionWithCarriageReturn", "[Da\rtos"},
                                         MalformedCase{"KeyWithBrackets", "a]b=5\nc[d=6"},
                                         MalformedCase{"LineWithoutEquals", "just words"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, SaysWhetherTheFileCouldBeRead) {
  // The source is known right after construction, before any key is asked for.
  EXPECT_EQ(IniFile(file(), nullptr, test::testOs()).source(), IniFile::Source::Missing);
  putFile("[A]\nx=1\n");
  EXPECT_EQ(IniFile(file(), nullptr, test::testOs()).source(), IniFile::Source::Read);
  // One byte over the limit is enough for refusal. Semicolons would otherwise be a harmless
  // comment, so the size alone decides.
  putFile(std::string(IniFile::kMaxFileSize + 1, ';'));
  IniFile big(file(), nullptr, test::testOs());
  EXPECT_EQ(big.source(), IniFile::Source::TooLarge);
  EXPECT_EQ(big.sourceSize(), 0u);
  fs::remove(file());
  // Something exists at the path but cannot be read as a file, which must not be reported as
  // Missing. The old file has to go first, as create_directory does not replace it.
  fs::create_directory(file());
  EXPECT_EQ(IniFile(file(), nullptr, test::testOs()).source(), IniFile::Source::Unreadable);
}

TEST_F(IniFileTest, RetainOnlyDropsTheOtherKeysAtTheNextClose) {
  putFile("[A]\nkeep=1\ndrop=2\n[B]\ngone=3\n");
  {
    IniFile ini(file(), &log_, test::testOs());
    // The predicate returns true for a key to keep. Dropping keys counts as a change, so close()
    // rewrites the file although nothing was written.
    ini.retainOnly([](const std::string& section, const std::string& key) { return section == "A" && key == "keep"; });
    ASSERT_TRUE(ini.close());
  }
  IniFile ini(file(), nullptr, test::testOs());
  EXPECT_EQ(ini.readReal("A", "keep", 0), 1);
  EXPECT_FALSE(ini.keyExists("A", "drop"));
  EXPECT_FALSE(ini.keyExists("B", "gone"));
}

}  // namespace
}  // namespace ts
