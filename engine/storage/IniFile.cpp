#include "engine/storage/IniFile.h"

#include <SimpleIni.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/EventLog.h"
#include "engine/os/OsServices.h"

namespace ts {

namespace {

// close() writes "<file>.tmp-<pid>" first and renames it over the file.
constexpr std::string_view kTempInfix = ".tmp-";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Names come from the game's code, never from a file: they must be ones that
// the INI syntax can hold unchanged.
[[maybe_unused]] bool validSection(const std::string& s) {
  if (s.find_first_of("]\r\n") != std::string::npos) return false;
  return s.empty() || (!isBlank(s.front()) && !isBlank(s.back()));
}
[[maybe_unused]] bool validKey(const std::string& k) {
  if (k.empty() || k.find_first_of("=\r\n") != std::string::npos) return false;
  if (k.front() == ';' || k.front() == '#' || k.front() == '[') return false;
  return !isBlank(k.front()) && !isBlank(k.back());
}

// The INI line trims blanks around a value and ends at a line break, so a
// value with outer blanks, line breaks or NULs (or one that already looks
// quoted) is stored in quotes with \\, \n, \r and \0 escaped. Every other
// value is stored as it is, so numbers and the grid stay plain.
bool needsQuotes(const std::string& v) {
  if (v.empty()) return false;
  if (isBlank(v.front()) || isBlank(v.back())) return true;
  if (v.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return true;
  return v.size() >= 2 && v.front() == '"' && v.back() == '"';
}

std::string encodeValue(const std::string& v) {
  if (!needsQuotes(v)) return v;
  std::string out = "\"";
  for (char c : v) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string decodeValue(std::string_view raw) {
  if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::string(raw);
  raw = raw.substr(1, raw.size() - 2);
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\' || i + 1 == raw.size()) {
      out += raw[i];
      continue;
    }
    switch (raw[i + 1]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      default: out += raw[i]; continue;  // not one of ours: keep the backslash
    }
    ++i;
  }
  return out;
}

// Whole numbers as integers; others in the shortest form that reads back to
// the same double. to_chars ignores the C locale, so a "," never sneaks in.
std::string numberText(double v) {
  if (std::isfinite(v) && v == std::trunc(v) && v >= -0x1p63 && v < 0x1p63)
    return std::to_string(static_cast<long long>(v));
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  assert(ec == std::errc() && "64 characters hold any double");
  return std::string(buf, end);
}

// The whole text (blanks around it allowed) as a number, or nothing.
bool parseNumber(std::string_view text, double& out) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

IniFile::Source readWholeFile(const std::filesystem::path& path, std::string& out) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return IniFile::Source::Missing;
  if (!std::filesystem::is_regular_file(status)) return IniFile::Source::Unreadable;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return IniFile::Source::Unreadable;
  if (size > IniFile::kMaxFileSize) return IniFile::Source::TooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) return IniFile::Source::Unreadable;
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return IniFile::Source::Unreadable;
  if (in.peek() != std::char_traits<char>::eof()) return IniFile::Source::TooLarge;  // grew since its size was taken
  out = std::move(text);
  return IniFile::Source::Read;
}

// A "[" line without its "]" would make the parser run the section name on
// into the following lines; such a line is blanked out, the rest stays.
void blankBrokenSectionLines(std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    size_t first = start;
    while (first < end && isBlank(text[first])) ++first;
    if (first < end && text[first] == '[' && text.find(']', first) >= end)
      std::fill(text.begin() + static_cast<std::ptrdiff_t>(first), text.begin() + static_cast<std::ptrdiff_t>(end),
                ' ');
    start = end + 1;
  }
}

// Names that cannot be written back as one line of their kind.
bool writableName(const char* name) { return std::string_view(name).find_first_of("[]\r\n") == std::string_view::npos; }

}  // namespace

struct IniFile::Impl {
  std::filesystem::path path;
  EventLog* log = nullptr;
  OsServices* os = nullptr;
  // Unicode off (bytes kept as they are), one value per key, no multi-line values.
  CSimpleIniA ini{false, false, false};
  std::vector<std::string> written;  // keys in write order, duplicates kept
  IniFile::Source source = IniFile::Source::Missing;
  std::uintmax_t sourceSize = 0;
  bool pruned = false;  // retainOnly dropped something: the file is to be written
  std::string failure;  // why the last close() could not write the file

  void dropUnwritableNames() {
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& sec : sections) {
      if (!writableName(sec.pItem)) {
        ini.Delete(sec.pItem, nullptr);
        continue;
      }
      CSimpleIniA::TNamesDepend keys;
      ini.GetAllKeys(sec.pItem, keys);
      for (const auto& k : keys)
        if (!writableName(k.pItem)) ini.Delete(sec.pItem, k.pItem);
    }
  }

  const char* raw(const std::string& section, const std::string& key) const {
    return ini.GetValue(section.c_str(), key.c_str(), nullptr);
  }
  void write(const std::string& section, const std::string& key, const std::string& value) {
    assert(validSection(section) && validKey(key) && "the game writes only names it chose");
    ini.SetValue(section.c_str(), key.c_str(), encodeValue(value).c_str());
    written.push_back(key);
  }
};

IniFile::IniFile(std::filesystem::path path, EventLog* log, OsServices& os) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  impl_->log = log;
  impl_->os = &os;
  impl_->ini.SetSpaces(false);  // "key=value", as the game's files have it
  std::string content;
  impl_->source = readWholeFile(impl_->path, content);
  impl_->sourceSize = content.size();
  blankBrokenSectionLines(content);
  // A crash of the whole machine can leave blocks of NUL bytes in a file;
  // the parser would stop at the first one, so they read as line breaks.
  std::replace(content.begin(), content.end(), '\0', '\n');
  std::string_view text = content;
  // Editors on some systems put a UTF-8 mark in front; unstripped, it would
  // hide the first section's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!text.empty() && impl_->ini.LoadData(text.data(), text.size()) < 0) impl_->ini.Reset();
}

IniFile::~IniFile() { close(); }

double IniFile::readReal(const std::string& section, const std::string& key, double def) const {
  const char* raw = impl_->raw(section, key);
  if (!raw) return def;
  double value = 0;
  return parseNumber(decodeValue(raw), value) ? value : def;
}

std::string IniFile::readString(const std::string& section, const std::string& key, const std::string& def) const {
  const char* raw = impl_->raw(section, key);
  return raw ? decodeValue(raw) : def;
}

bool IniFile::keyExists(const std::string& section, const std::string& key) const {
  return impl_->raw(section, key) != nullptr;
}

IniFile::Source IniFile::source() const { return impl_->source; }

const std::string& IniFile::failure() const { return impl_->failure; }

std::uintmax_t IniFile::sourceSize() const { return impl_->sourceSize; }

int IniFile::retainOnly(const std::function<bool(const std::string&, const std::string&)>& keep) {
  CSimpleIniA& ini = impl_->ini;
  int dropped = 0;
  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  for (const auto& sec : sections) {
    const std::string section = sec.pItem;
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(sec.pItem, keys);
    std::vector<std::string> drop;
    for (const auto& k : keys)
      if (!keep(section, k.pItem)) drop.emplace_back(k.pItem);
    for (const std::string& k : drop) ini.Delete(section.c_str(), k.c_str());
    dropped += static_cast<int>(drop.size());
    impl_->pruned = impl_->pruned || !drop.empty();
    if (ini.GetSectionSize(section.c_str()) == 0) {
      ini.Delete(section.c_str(), nullptr);
      impl_->pruned = true;
    }
  }
  return dropped;
}

int IniFile::removeStaleTemporaries(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + std::string(kTempInfix);
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    std::error_code typeEc;
    if (it->is_regular_file(typeEc) && !it->is_symlink(typeEc)) stale.push_back(it->path());
  }
  int removed = 0;
  for (const auto& p : stale) removed += std::filesystem::remove(p, ec) ? 1 : 0;
  return removed;
}

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
  impl_->write(section, key, numberText(value));
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
  impl_->write(section, key, value);
}

bool IniFile::close() {
  Impl& d = *impl_;
  if (d.written.empty() && !d.pruned) return true;
  d.dropUnwritableNames();
  std::string text;
  d.failure.clear();
  if (d.ini.Save(text) < 0)
    d.failure = "the file could not be put together";
  else if (!d.os->replaceFile(d.path, text, d.failure) && d.failure.empty())
    d.failure = "the file could not be written";
  const bool ok = d.failure.empty();
  if (d.log) {
    nlohmann::json fields = {{"file", d.path.filename().string()}, {"keys", d.written}};
    if (!ok) {
      fields["failed"] = true;
      fields["why"] = d.failure;
    }
    d.log->add("save", std::move(fields));
  }
  d.written.clear();
  d.pruned = false;
  return ok;
}

}  // namespace ts
