/*
 * Looks up the house ads' words in a constant table with one row per language.
 */
#include "i18n/HouseAdWords.h"

#include "i18n/Language.h"

namespace ts {

namespace {

// The words stand in the order of the struct's fields. All five are string views, so the compiler
// notices neither two swapped words nor a missing row, which would give empty views.
constexpr HouseAdWords kWords[kLanguages] = {
    {"Ad", "More games from us", "Video: more games from us", "Get it", "Get"},             // English
    {"Anuncio", "Más juegos nuestros", "Vídeo: más juegos nuestros", "Consíguelo", "Ver"},  // Spanish
    {"Anúncio", "Mais jogos nossos", "Vídeo: mais jogos nossos", "Baixar", "Ver"},          // Portuguese
    {"Anzeige", "Mehr Spiele von uns", "Video: mehr Spiele von uns", "Holen", "Los"},       // German
    {"Реклама", "Другие наши игры", "Видео: другие наши игры", "Скачать", "Скачать"},       // Russian
    {"广告", "我们的更多游戏", "视频：我们的更多游戏", "获取", "获取"},                     // Chinese
    {"Pub", "Nos autres jeux", "Vidéo : nos autres jeux", "Obtenir", "Voir"},               // French
    {"Annuncio", "Altri nostri giochi", "Video: altri nostri giochi", "Scarica", "Vai"},    // Italian
    {"広告", "ほかのゲームもどうぞ", "動画：ほかのゲームもどうぞ", "入手", "入手"},         // Japanese
};

}  // namespace

// The row is returned by value, but its views point at literals and stay valid for the whole run.
HouseAdWords houseAdWords(int idioma) { return kWords[idioma >= 0 && idioma < kLanguages ? idioma : 0]; }

}  // namespace ts
