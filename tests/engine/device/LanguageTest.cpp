/*
 * Checks where the device gets its language code and its network state. A locale name is reduced
 * to a lower-case two-letter code, with "en" where that fails, and a value in the config goes
 * ahead of the system's. The tests that depend on the environment set it through ScopedEnv, which
 * restores it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/Device.h"
#include "tests/engine/device/ScopedEnv.h"

namespace ts {
namespace {

TEST(Device, LanguageOfLocale) {
  // Exactly two ASCII letters must come before the end, '_' or '-'. "fil_PH" has three, "_RU" has
  // none and "ru RU" goes on with a space, so these give "en".
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"zh-Hans", "zh"}, {"fr", "fr"},     {"ES", "es"},  {"de_DE@euro", "de"},
      {"ja_JP", "ja"},       {"C", "en"},       {"POSIX", "en"},  {"", "en"},    {"C.UTF-8", "en"},
      {"e1", "en"},          {"x", "en"},       {"fil_PH", "en"}, {"_RU", "en"}, {"\xc3\xa9s_ES", "en"},
      {"ru RU", "en"},
  };
  for (const auto& c : cases) EXPECT_EQ(Device::languageOfLocale(c.locale), c.language) << '"' << c.locale << '"';
}

// The system's language, with every variable the lookup reads under the
// test's control. SDL reads LANG (then LANGUAGE) before the C library's order.
TEST(Device, LanguageFollowsTheSystemLocale) {
  // LC_ALL goes before LC_MESSAGES. An empty LC_ALL counts as unset, so "it_IT.UTF-8" decides, but
  // "C" counts as set and gives "en" despite "ru_RU".
  const struct {
    const char *lcAll, *lcMessages, *lang, *language;
  } cases[] = {
      {nullptr, nullptr, "pt_BR.UTF-8", "pt"}, {"de_DE.UTF-8", "it_IT", nullptr, "de"},
      {"", "it_IT.UTF-8", nullptr, "it"},      {nullptr, nullptr, "POSIX", "en"},
      {"C", "ru_RU", nullptr, "en"},           {"japanese", nullptr, nullptr, "en"},
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const auto& c : cases) {
    test::ScopedEnv env;
    env.set("LANGUAGE", nullptr);
    env.set("LC_ALL", c.lcAll);
    env.set("LC_MESSAGES", c.lcMessages);
    env.set("LANG", c.lang);
    Device device({}, nullptr, nullptr);
    EXPECT_EQ(device.language(), c.language)
        << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' ' << (c.lang ? c.lang : "-");
  }
}

TEST(Device, LanguageOverrideWinsOverTheSystem) {
  test::ScopedEnv env;
  env.set("LANGUAGE", nullptr);
  env.set("LC_ALL", "ru_RU.UTF-8");
  env.set("LANG", "ja_JP.UTF-8");
  DeviceConfig config;
  config.language = "fr";
  EXPECT_EQ(Device(config, nullptr, nullptr).language(), "fr");
  config.language = "IT";
  EXPECT_EQ(Device(config, nullptr, nullptr).language(), "it");
}

TEST(Device, NetworkOverrideWinsOverTheInterfaces) {
  DeviceConfig config;
  config.network = false;
  Device device(config, nullptr, nullptr);
  EXPECT_FALSE(device.networkUp());
  // The config gives only the starting state; a later call still changes it.
  device.setNetwork(true);
  EXPECT_TRUE(device.networkUp());
}

}  // namespace
}  // namespace ts
