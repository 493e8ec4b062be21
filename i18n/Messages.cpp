/*
 * Builds the texts of the game's yes/no questions from constant tables with one row per language
 * index. Three questions are whole texts that messageText picks; the fourth is kept in two pieces,
 * and askRateText joins them around a store name. Both lookups pass their index through the same
 * check first. The question texts come back as new strings that belong to the caller.
 */
#include "i18n/Messages.h"

#include <cassert>

#include "i18n/Language.h"

namespace ts {

namespace {

// The rows follow the numbering of languageIndex(): row 1 answers to "es", row 8 to "ja". Position
// is the only link, so a row moved here shows the wrong language.
constexpr std::string_view kAskLiked[kLanguages] = {
    "Did you like this game?",             // English
    "Te ha gustado este juego?",           // Spanish
    "Você gostou deste jogo?",             // Portuguese
    "Hat Dir das Spiel?",                  // German
    "Вам понравился в эту игру?",          // Russian
    "你喜欢这个游戏？",                    // Chinese
    "Avez-vous aimé ce jeu?",              // French
    "Ti è piaciuto questo gioco?",         // Italian
    "あなたはこのゲームが好きでしたか？",  // Japanese
};

// No row here holds a "#", so the line breaks are left to the box's wrapping.
constexpr std::string_view kAskRestart[kLanguages] = {
    "Are you sure you want to restart? All saved data will be lost.",                               // English
    "Seguro que desea recomenzar? Se perderan todos los datos guardados.",                          // Spanish
    "Tem certeza de que deseja reiniciar? Todos os dados salvos serão perdidos.",                   // Portuguese
    "Sind Sie sicher, dass Sie neu starten? Alle gespeicherten Daten gehen verloren.",              // German
    "Вы уверены, что хотите перезапустить? Все сохраненные данные будут потеряны.",                 // Russian
    "您确定要重新启动？所有保存的数据都将丢失。",                                                   // Chinese
    "Etes-vous sûr que vous voulez recommencer ? Toutes les données enregistrées seront perdues.",  // French
    "Sei sicuro di voler riavviare? Tutti i dati salvati verranno persi.",                          // Italian
    "リスタートしてもよろしいですか？全ての保存データが削除されます。",                             // Japanese
};

constexpr std::string_view kAskReplay[kLanguages] = {
    "Level completed. Do you want to play again? Does not change the score.",      // English
    "Nivel completado. ¿Desea volver a jugarlo? No modificara el score.",          // Spanish
    "Nível completado. Você quer jogar de novo? Não altera as pontuações.",        // Portuguese
    "Level beendet. Wollen Sie wieder zu spielen? Ändert sich nicht, die Noten.",  // German
    "Уровень завершен. Вы хотите, чтобы играть снова? Не изменить счет.",          // Russian
    "级别完成。你想再次发挥？不改变比分。",                                        // Chinese
    "Niveau complété. Voulez-vous rejouer ? Cela ne change par le score.",         // French
    "Livello completato. Vuoi giocare di nuovo? Non cambierà il punteggio.",       // Italian
    "レベル攻略！スコアの変化はありませんが、もう一度プレイし直しますか？",        // Japanese
};

// The store's name goes between the two pieces; where it stands in the
// sentence differs from language to language.
struct RatePieces {
  std::string_view first, last;
};
// Joining adds nothing, so the blanks and stops beside the gap belong to the pieces. English with
// "Google Play" becomes "Can you help us? #Rate this game on Google Play. #★★★★★", while Chinese
// and Japanese carry on the sentence after the name.
constexpr RatePieces kAskRate[kLanguages] = {
    {"Can you help us? #Rate this game on ", ". #★★★★★"},            // English
    {"¿Puedes ayudarnos? #Valora este juego en ", ". #★★★★★"},       // Spanish
    {"Você pode nos ajudar? Classifique este jogo no ", ". ★★★★★"},  // Portuguese
    {"Kannst du uns helfen? Bewerte dieses Spiel bei ", ". ★★★★★"},  // German
    {"Вы можете нам помочь? Оцените эту игру в ", ". ★★★★★"},        // Russian
    {"你能帮我们吗 在", "上评价这款游戏。#★★★★★"},                   // Chinese
    {"Pouvez-vous nous aider? #Notez ce jeu sur ", ". #★★★★★"},      // French
    {"Puoi aiutarci? #Vota questo gioco su ", ". #★★★★★"},           // Italian
    {"手伝ってくれる？# このゲームを", "で評価する。 #★★★★★"},       // Japanese
};

int checked(int idioma) {
  assert(idioma >= 0 && idioma < kLanguages && "a language index comes from languageIndex()");
  // With NDEBUG the assert is gone, so the range is tested again: -1 or 9 then gives 0, English,
  // instead of a read outside the table.
  return idioma >= 0 && idioma < kLanguages ? idioma : 0;
}

}  // namespace

std::string messageText(Message message, int idioma) {
  const int i = checked(idioma);
  switch (message) {
    case Message::kAskLiked: return std::string(kAskLiked[i]);
    case Message::kAskRestart: return std::string(kAskRestart[i]);
    case Message::kAskReplay: return std::string(kAskReplay[i]);
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler that warns
  // about unhandled enumerators can point at a message added without a case.
  return {};
}

std::string askRateText(int idioma, std::string_view store) {
  const RatePieces& p = kAskRate[checked(idioma)];
  std::string text(p.first);
  text += store;
  text += p.last;
  return text;
}

std::string_view storeName(PlatformType platform) {
  // A platform added to the enum gets "Google Play" until it is named here.
  return platform == PlatformType::IOS ? "App Store" : "Google Play";
}

}  // namespace ts
