#include "i18n/BoxWords.h"

#include "i18n/Language.h"

namespace ts {

namespace {

struct Words {
  const char *yes, *no, *ok;
};

// By language index, in the catalogue's order.
constexpr Words kWords[kLanguages] = {
    {"Yes", "No", "OK"},       // English
    {"Sí", "No", "Aceptar"},   // Spanish
    {"Sim", "Não", "OK"},      // Portuguese
    {"Ja", "Nein", "OK"},      // German
    {"Да", "Нет", "ОК"},       // Russian
    {"是", "否", "确定"},      // Chinese
    {"Oui", "Non", "OK"},      // French
    {"Sì", "No", "OK"},        // Italian
    {"はい", "いいえ", "OK"},  // Japanese
};

}  // namespace

BoxWords boxWords(int idioma) {
  const Words& w = kWords[idioma >= 0 && idioma < kLanguages ? idioma : 0];
  return BoxWords{w.yes, w.no, w.ok};
}

}  // namespace ts
