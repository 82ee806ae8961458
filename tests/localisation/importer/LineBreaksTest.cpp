#include "localisation/importer/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using L = LanguageId;

// The places a line may break, shown as "|" in place of the break mark.
std::string Breaks(L language, const char* text) {
  std::string marked = line_breaks::WithBreakMarks(language, text);
  for (char& c : marked)
    if (c == '\x1F') c = '|';
  return marked;
}

TEST(LineBreaksTest, BreaksCjkAtPhraseBoundariesOnly) {
  struct Case {
    L language;
    const char* text;
    const char* breaks;
  };
  const Case cases[] = {
      // Japanese: after a run of hiragana, where scripts meet, never inside a katakana word.
      {L::Japanese, "クラシックギフト", "クラシックギフト"},
      {L::Japanese, "プレイして無料ギフトをゲット", "プレイして|無料|ギフトを|ゲット"},
      {L::Japanese, "ロックを解除するにはタップ", "ロックを|解除するには|タップ"},
      {L::Japanese, "FREEコインを取得", "FREE|コインを|取得"},
      // Never before closing punctuation, never after opening punctuation.
      {L::Japanese, "スコア：{0}", "スコア：|{0}"},
      {L::Japanese, "YOU WIN！", "YOU WIN！"},
      {L::Japanese, "「ゲット」した", "「ゲット」|した"},
      // Chinese: between characters, as it is typeset, but not before its punctuation.
      {L::ChineseSimplified, "成绩： {0}", "成|绩： {0}"},
      {L::ChineseTraditional, "觀看AD獲得", "觀|看|AD|獲|得"},
      // Spaces are break places of their own; Korean and the European languages get no marks.
      {L::Korean, "잠금을 해제하려면 탭", "잠금을 해제하려면 탭"},
      {L::German, "Tippe zum Entsperren", "Tippe zum Entsperren"},
      // The sheet's line break stays whole.
      {L::ChineseSimplified, "加载\\n中", "加|载\\n中"},
  };
  for (const Case& c : cases) EXPECT_EQ(Breaks(c.language, c.text), c.breaks) << c.text;
}

TEST(LineBreaksTest, AMarkInTheSheetIsNotKept) {
  EXPECT_EQ(Breaks(L::Korean, "탭\x1F하기"), "탭하기");
  EXPECT_EQ(Breaks(L::Japanese, "ギ\x1Fフト"), "ギフト");
}

}  // namespace
