// SDL's events as the game reads them while a text field has the focus: keys type (a space or
// an "m" is no tap and no mute), backspace and Enter edit, an input method's composition is
// shown apart and Enter goes to it while it composes; with the field gone, keys play again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/Input.h"
#include "engine/sdl/SdlInput.h"

namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::Input::Reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  static void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  static void Text(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    else std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  engine::FrameEvents Frame() {
    engine::FrameEvents events;
    engine::Input::BeginFrame();
    input_.Poll(events);
    return events;
  }
  engine::SdlInput input_;
};

TEST_F(SdlInputTest, WhileTextEntryIsOnKeysTypeAndEditInsteadOfPlaying) {
  engine::Input::StartTextEntry("ab");
  Frame();  // the platform's text input is turned on
  Key(SDLK_SPACE);
  Key(SDLK_m);
  Key(SDLK_LEFT);
  Key(SDLK_BACKSPACE);
  Text(SDL_TEXTINPUT, "m é");
  Text(SDL_TEXTEDITING, "にほ");
  Key(SDLK_RETURN);  // the input method's: it commits the composition
  engine::FrameEvents events = Frame();
  EXPECT_FALSE(engine::Input::TapDown());
  EXPECT_FALSE(events.toggleMute);
  EXPECT_EQ(engine::Input::ArrowX(), 0);
  EXPECT_EQ(engine::Input::Backspaces(), 1);
  EXPECT_EQ(engine::Input::TextTyped(), "m é");
  EXPECT_EQ(engine::Input::Composition(), "にほ");
  EXPECT_FALSE(engine::Input::ConfirmDown()) << "Enter while composing is the input method's";

  Text(SDL_TEXTINPUT, "日本");
  Key(SDLK_RETURN);
  Frame();
  EXPECT_EQ(engine::Input::TextTyped(), "日本");
  EXPECT_EQ(engine::Input::Composition(), "");
  EXPECT_TRUE(engine::Input::ConfirmDown());

  Key(SDLK_ESCAPE);
  Frame();
  EXPECT_TRUE(engine::Input::BackDown()) << "Escape still goes back";

  engine::Input::StopTextEntry();
  Key(SDLK_SPACE);
  Key(SDLK_m);
  events = Frame();
  EXPECT_TRUE(engine::Input::TapDown());
  EXPECT_TRUE(events.toggleMute);
}

}  // namespace
