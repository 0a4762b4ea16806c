/*
 * Gives keys their fixed names and fills the ad settings from environment variables with test
 * defaults.
 */
#include "platform/runtime/platform.hpp"

#include <cstdlib>

namespace ff {

std::string_view keyName(Key key) {
  switch (key) {
    case Key::Back: return "back";
    case Key::Menu: return "menu";
    case Key::Home: return "home";
  }
  return "back";
}

static std::string settingOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set, so a blank value still yields the
  // fallback.
  return value && *value ? std::string(value) : std::string(fallback);
}

AdSettings AdSettings::fromEnvironment() {
  AdSettings s;
  s.appId = settingOr("FISHFARM_AD_APP_ID", "test-app");
  s.bannerId = settingOr("FISHFARM_AD_BANNER_ID", "test-banner");
  s.interstitialId = settingOr("FISHFARM_AD_INTERSTITIAL_ID", "test-interstitial");
  return s;
}

}  // namespace ff
