#include "frontend/score_registration.h"

#include "engine/app/input.h"
#include "engine/app/timer.h"
#include "engine/media/image_region.h"
#include "engine/media/renderer.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/score/highscore_table.h"
#include "frontend/menu_screen.h"
#include "platform/input_source.h"

namespace {

class OfflineRegistrar : public ScoreRegistrar {
  public:
    int Register(const ScoreRequest&) override { return kRegistrationNoConnection; }
};

// How long the outcome stays on the screen unless the player dismisses it.
constexpr int32_t kResultShowMs = 4000;

}  // namespace

std::unique_ptr<ScoreRegistrar> MakeScoreRegistrar() {
    return std::make_unique<OfflineRegistrar>();
}

int MenuScreen::RegisterScoreOnline() {
    ScoreRequest request;
    request.login = login;
    request.password = password;
    request.score = highscores->entries[0].score;
    request.language = textTable->language;

    int result = registrar ? registrar->Register(request) : kRegistrationNoConnection;
    if (result < 0 || result > 6) result = kRegistrationNoConnection;
    if (result == kRegistrationOk) {
        highscores->registeredScore = request.score;
        highscores->Save();
        formOpen = loginActive = passwordActive = false;
        page = kRankingPage;
    } else {
        login.clear();
        password.clear();
        page = kNameEntryPage;
    }

    // The outcome, over the form, until 4 s have passed or the player
    // presses Escape or the mouse button anew.
    const int lang = textTable->language;
    const int32_t start = timer->ElapsedMs();
    while (timer->ElapsedMs() - start < kResultShowMs) {
        input->Poll();
        if (input->keys[platform::dik::kEscape] == 1 || input->buttons[0] == 1) break;
        renderer->BeginScene();
        DrawBackground();
        DrawFormPage();
        Rect row = {0, 85 * lang, 512, 85 * lang + 85};
        resultPictures[result]->Draw(&row, 144.0f, 160.0f, 1.0f, 1.0f, false, false);
        loginActive = true;
        passwordActive = false;
        DrawPointer();
        renderer->EndScene();
        renderer->Present();
    }
    return result;
}
