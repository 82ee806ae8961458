// The text field: what typing keeps (a bound in characters, never bytes; no control characters;
// no broken UTF-8), backspace by whole characters, an input method's composition shown apart,
// the platform's text entry on only while it has the focus, and the page input's whole value.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiScene.h"

using namespace engine;
using ui_test::Element;

namespace {

class TextFieldTest : public ui_test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    Load([this](Scene&, GameObject& canvas) {
      GameObject* o = Element(canvas, "field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 90});
      o->AddComponent<Button>();
      field = o->AddComponent<TextField>();
      field->label = Element(*o, "text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {580, 80})->AddComponent<TextLabel>();
      field->maxCharacters = 5;
    });
    runtime.RunFrame();
  }
  Runtime runtime;
  TextField* field = nullptr;
};

TEST_F(TextFieldTest, KeepsWholeCharactersUpToItsBoundAndNoControlCharacters) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"abcdefg", "abcde"},                          // the bound counts characters
      {"日本語の名前です", "日本語の名"},           // three bytes each, still five characters
      {"a\tb\nc\x7f" "d", "abcd"},                   // control characters never get in
      {"a\xC3" "b\xE6\x97" "c", "abc"},              // a broken sequence is dropped whole
      {"\xC0\xAF" "x", "x"},                         // an overlong one too
      {"🐦🐦🐦🐦🐦🐦", "🐦🐦🐦🐦🐦"},
      {"\xE2\x80\xA8" "z", "z"},                     // the line separator breaks a line too
  };
  for (const auto& c : cases) {
    field->SetText("");
    field->Type(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
  }
}

TEST_F(TextFieldTest, BackspaceRemovesOneWholeCharacter) {
  field->SetText("aé日🐦");
  for (const char* left : {"aé日", "aé", "a", "", ""}) {
    field->Backspace();
    EXPECT_EQ(field->text(), left);
  }
}

TEST_F(TextFieldTest, AFocusedFieldTakesTheFramesTextBackspacesAndComposition) {
  EXPECT_FALSE(Input::TextEntryActive());
  field->SetText("ab");
  field->Focus();
  EXPECT_TRUE(Input::TextEntryActive());
  EXPECT_EQ(Input::TextEntryStart(), "ab") << "the page's input starts with the field's text";

  Input::InjectText("cd");
  runtime.RunFrame();
  EXPECT_EQ(field->text(), "abcd");

  // An input method composing: shown, not yet part of the text; then committed as typed text.
  Input::SetComposition("にほ");
  runtime.RunFrame();
  EXPECT_NE(field->label->text().find("[にほ]"), std::string::npos);
  EXPECT_EQ(field->text(), "abcd");
  Input::SetComposition("");
  Input::InjectText("日");
  runtime.RunFrame();
  EXPECT_EQ(field->text(), "abcd日");
  EXPECT_EQ(field->label->text().find('['), std::string::npos);

  // The phone's page input gives its whole value; it is bounded as typing is.
  Input::ReplaceText("xyz123456");
  field->Update();
  EXPECT_EQ(field->text(), "xyz12");

  field->Blur();
  EXPECT_FALSE(Input::TextEntryActive());
  Input::InjectText("q");
  runtime.RunFrame();
  EXPECT_EQ(field->text(), "xyz12") << "an unfocused field takes no keys";
  EXPECT_EQ(field->label->text(), "xyz12") << "and shows no caret";
}

TEST_F(TextFieldTest, APressFocusesItAndItsEndStopsTextEntry) {
  field->gameObject()->GetComponent<Button>()->Click();
  EXPECT_TRUE(field->focused());
  EXPECT_TRUE(Input::TextEntryActive());
  Destroy(field->gameObject());
  runtime.RunFrame();
  EXPECT_FALSE(Input::TextEntryActive()) << "a field gone with the focus turns text entry off";
}

}  // namespace
