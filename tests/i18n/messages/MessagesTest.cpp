/*
 * Pins the exact text of the questions put to the player. Two tables drive the parameterised
 * tests, one by message and language, the other by language and platform, and each row runs as a
 * test of its own, so one changed sentence fails alone. The rate rows pass through storeName() and
 * then askRateText(), which checks the two together. A last test looks only at where the "#" line
 * break mark may appear.
 */
#include "i18n/Messages.h"

#include <gtest/gtest.h>

#include <string>

namespace ts {
namespace {

// One expected text. The language numbers are those of languageIndex(): 0 is English, then
// Spanish, Portuguese, German, Russian, Chinese, French, Italian, and 8 is Japanese.
struct MessageCase {
  Message message;
  int idioma;
  const char* text;
};
// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// MessageCase. Without it a failure would show the row as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << "message " << int(c.message) << ", language " << c.idioma;
}

// Every question in every language, exactly as the player must see it.
const MessageCase kMessages[] = {
    {Message::kAskLiked, 0, "Did you like this game?"},
    {Message::kAskLiked, 1, "Te ha gustado este juego?"},
    {Message::kAskLiked, 2, "Você gostou deste jogo?"},
    {Message::kAskLiked, 3, "Hat Dir das Spiel?"},
    {Message::kAskLiked, 4, "Вам понравился в эту игру?"},
    {Message::kAskLiked, 5, "你喜欢这个游戏？"},
    {Message::kAskLiked, 6, "Avez-vous aimé ce jeu?"},
    {Message::kAskLiked, 7, "Ti è piaciuto questo gioco?"},
    {Message::kAskLiked, 8, "あなたはこのゲームが好きでしたか？"},
    {Message::kAskRestart, 0, "Are you sure you want to restart? All saved data will be lost."},
    {Message::kAskRestart, 1, "Seguro que desea recomenzar? Se perderan todos los datos guardados."},
    {Message::kAskRestart, 2, "Tem certeza de que deseja reiniciar? Todos os dados salvos serão perdidos."},
    {Message::kAskRestart, 3, "Sind Sie sicher, dass Sie neu starten? Alle gespeicherten Daten gehen verloren."},
    {Message::kAskRestart, 4, "Вы уверены, что хотите перезапустить? Все сохраненные данные будут потеряны."},
    {Message::kAskRestart, 5, "您确定要重新启动？所有保存的数据都将丢失。"},
    {Message::kAskRestart, 6,
     "Etes-vous sûr que vous voulez recommencer ? Toutes les données enregistrées seront perdues."},
    {Message::kAskRestart, 7, "Sei sicuro di voler riavviare? Tutti i dati salvati verranno persi."},
    {Message::kAskRestart, 8, "リスタートしてもよろしいですか？全ての保存データが削除されます。"},
    {Message::kAskReplay, 0, "Level completed. Do you want to play again? Does not change the score."},
    {Message::kAskReplay, 1, "Nivel completado. ¿Desea volver a jugarlo? No modificara el score."},
    {Message::kAskReplay, 2, "Nível completado. Você quer jogar de novo? Não altera as pontuações."},
    {Message::kAskReplay, 3, "Level beendet. Wollen Sie wieder zu spielen? Ändert sich nicht, die Noten."},
    {Message::kAskReplay, 4, "Уровень завершен. Вы хотите, чтобы играть снова? Не изменить счет."},
    {Message::kAskReplay, 5, "级别完成。你想再次发挥？不改变比分。"},
    {Message::kAskReplay, 6, "Niveau complété. Voulez-vous rejouer ? Cela ne change par le score."},
    {Message::kAskReplay, 7, "Livello completato. Vuoi giocare di nuovo? Non cambierà il punteggio."},
    {Message::kAskReplay, 8, "レベル攻略！スコアの変化はありませんが、もう一度プレイし直しますか？"},
};

// Adds nothing to the base; it gives the test its parameter type and a suite name to instantiate.
class MessageTexts : public ::testing::TestWithParam<MessageCase> {};

// Spelling, spaces and punctuation all count, so a change to a text needs the same change in its
// row.
TEST_P(MessageTexts, AreExact) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(messageText(c.message, c.idioma), c.text);
}

// Only the rows of the table are tested: a new message or language is covered once its rows are
// added.
INSTANTIATE_TEST_SUITE_P(AllLanguages, MessageTexts, ::testing::ValuesIn(kMessages));

// One expected rate question. Each language has two rows that differ only in the store's name.
struct RateCase {
  int idioma;
  PlatformType platform;
  const char* text;
};
// Labels every platform other than iOS as Android, which fits the two values used in the table.
void PrintTo(const RateCase& c, std::ostream* os) {
  *os << "language " << c.idioma << (c.platform == PlatformType::IOS ? ", iOS" : ", Android");
}

// The rate question names the store of the platform, where the language puts it.
const RateCase kRate[] = {
    {0, PlatformType::Android, "Can you help us? #Rate this game on Google Play. #★★★★★"},
    {0, PlatformType::IOS, "Can you help us? #Rate this game on App Store. #★★★★★"},
    {1, PlatformType::Android, "¿Puedes ayudarnos? #Valora este juego en Google Play. #★★★★★"},
    {1, PlatformType::IOS, "¿Puedes ayudarnos? #Valora este juego en App Store. #★★★★★"},
    {2, PlatformType::Android, "Você pode nos ajudar? Classifique este jogo no Google Play. ★★★★★"},
    {2, PlatformType::IOS, "Você pode nos ajudar? Classifique este jogo no App Store. ★★★★★"},
    {3, PlatformType::Android, "Kannst du uns helfen? Bewerte dieses Spiel bei Google Play. ★★★★★"},
    {3, PlatformType::IOS, "Kannst du uns helfen? Bewerte dieses Spiel bei App Store. ★★★★★"},
    {4, PlatformType::Android, "Вы можете нам помочь? Оцените эту игру в Google Play. ★★★★★"},
    {4, PlatformType::IOS, "Вы можете нам помочь? Оцените эту игру в App Store. ★★★★★"},
    {5, PlatformType::Android, "你能帮我们吗 在Google Play上评价这款游戏。#★★★★★"},
    {5, PlatformType::IOS, "你能帮我们吗 在App Store上评价这款游戏。#★★★★★"},
    {6, PlatformType::Android, "Pouvez-vous nous aider? #Notez ce jeu sur Google Play. #★★★★★"},
    {6, PlatformType::IOS, "Pouvez-vous nous aider? #Notez ce jeu sur App Store. #★★★★★"},
    {7, PlatformType::Android, "Puoi aiutarci? #Vota questo gioco su Google Play. #★★★★★"},
    {7, PlatformType::IOS, "Puoi aiutarci? #Vota questo gioco su App Store. #★★★★★"},
    {8, PlatformType::Android, "手伝ってくれる？# このゲームをGoogle Playで評価する。 #★★★★★"},
    {8, PlatformType::IOS, "手伝ってくれる？# このゲームをApp Storeで評価する。 #★★★★★"},
};

class RateTexts : public ::testing::TestWithParam<RateCase> {};

// The store's name goes into the sentence at a place the language chooses. For language 5 on iOS,
// storeName() gives "App Store", which lands between 在 and 上 in the middle of the sentence, while
// in English it ends the sentence.
TEST_P(RateTexts, NameThePlatformsStore) {
  const RateCase& c = GetParam();
  EXPECT_EQ(askRateText(c.idioma, storeName(c.platform)), c.text);
}

INSTANTIATE_TEST_SUITE_P(BothPlatforms, RateTexts, ::testing::ValuesIn(kRate));

// The box breaks lines at "#": these three languages keep the stars on the sentence's line.
TEST(RateText, PortugueseGermanAndRussianHoldNoLineBreak) {
  // npos means the text has no "#" at all, neither before the stars nor after the opening
  // question.
  for (int idioma : {2, 3, 4}) EXPECT_EQ(askRateText(idioma, "Google Play").find('#'), std::string::npos) << idioma;
  // The counter-example: Spanish does hold the mark, so the search above is shown to find one
  // where it exists.
  EXPECT_NE(askRateText(1, "App Store").find('#'), std::string::npos);
}

}  // namespace
}  // namespace ts
