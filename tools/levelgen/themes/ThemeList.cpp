#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen {

namespace {
class NamedTheme : public Theme {
 public:
  NamedTheme(const char* name, themes::ComposeFn fn) : name_(name), fn_(fn) {}
  const char* name() const override { return name_; }
  std::unique_ptr<Composer> compose(const std::vector<Place>& spots, Rng& rng) const override {
    return fn_(spots, rng);
  }

 private:
  const char* name_;
  themes::ComposeFn fn_;
};
}  // namespace

const std::vector<const Theme*>& allThemes() {
  static const NamedTheme list[] = {
      {"meadow farm", themes::farm},      {"beach", themes::beach},
      {"under the sea", themes::underSea}, {"night sky", themes::nightSky},
      {"city street", themes::cityStreet}, {"kitchen", themes::kitchen},
      {"living room", themes::livingRoom}, {"garden", themes::garden},
      {"forest", themes::forest},          {"winter village", themes::winterVillage},
      {"harbour", themes::harbour},        {"toy shelf", themes::toyShelf},
  };
  static const std::vector<const Theme*> themes = [] {
    std::vector<const Theme*> v;
    for (const auto& t : list) v.push_back(&t);
    return v;
  }();
  return themes;
}

}  // namespace ts::levelgen
