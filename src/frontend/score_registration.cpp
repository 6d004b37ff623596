#include "frontend/score_registration.h"

#include <cstring>
#include <iterator>
#include <string>

#include "engine/app/application.h"
#include "engine/app/debug_note.h"
#include "engine/app/http.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/media/image_region.h"
#include "engine/media/renderer.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/score/highscore_table.h"
#include "engine/score/md5_hasher.h"
#include "frontend/menu_screen.h"

namespace {

// How long the outcome stays on the screen unless the player dismisses it.
constexpr uint32_t kResultShowMs = 4000;

// The server answers in a line or two; anything near this size is not a
// reply of the score server, and a slow or silent server must not hold the
// game for long.
constexpr size_t kMaxReplyBytes = 4096;
constexpr long kConnectTimeoutMs = 3000;
constexpr long kTotalTimeoutMs = 5000;

const char* const kLanguageCodes[] = {"DE", "EN", "FR", "IT", "SP", "RU"};

// The reply's beginnings, in the order they are tried, with their codes.
struct ReplyPrefix {
    const char* prefix;
    int result;
};
const ReplyPrefix kReplyPrefixes[] = {
    {"0|", 0}, {"1|", 1}, {"100", 2}, {"200", 3}, {"201", 4}, {"300", 5}, {"501", 6},
};

class HttpRegistrar : public ScoreRegistrar {
  public:
    int Register(const ScoreRequest& request) override {
        Application* app = Application::Instance();
        if (!app || !HttpClientAvailable()) return kRegistrationNoConnection;
        RegistrationSettings settings = ReadRegistrationSettings(app->basePath);
        if (settings.server.empty()) return kRegistrationNoConnection;

        std::string login = LowerAscii(request.login);
        std::string password = LowerAscii(request.password);
        std::string digest = RegistrationDigest(login, request.score, password, settings.key);
        WipeSecret(password);

        HttpRequest http;
        http.url = RegistrationUrl(settings.server, login, request.score, digest, request.language);
        http.userAgent = "QOR";
        http.connectTimeoutMs = kConnectTimeoutMs;
        http.totalTimeoutMs = kTotalTimeoutMs;
        http.maxBodyBytes = kMaxReplyBytes;
        HttpResponse response = HttpGet(http);
        if (response.outcome != HttpOutcome::Ok) {
            DebugNote(("Score registration failed: " + response.error + "\n").c_str());
            return kRegistrationNoConnection;
        }
        // Read line by line and joined without the line ends.
        std::string reply;
        reply.reserve(response.body.size());
        for (char c : response.body) {
            if (c != '\r' && c != '\n') reply += c;
        }
        return RegistrationResult(reply);
    }
};

}  // namespace

std::string RegistrationLanguageCode(int language) {
    if (language < 0 || language >= static_cast<int>(std::size(kLanguageCodes))) return "";
    return kLanguageCodes[language];
}

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string RegistrationDigest(const std::string& login, int score, const std::string& password,
                               const std::string& key) {
    const std::string scoreText = std::to_string(score);
    // One buffer of the exact size, so no copy of the password is left
    // behind by a growing string.
    std::string block;
    block.reserve(login.size() + scoreText.size() + password.size() + key.size());
    block += login;
    block += scoreText;
    block += password;
    block += key;
    uint8_t bytes[16] = {};
    {
        Md5Hasher hasher;
        hasher.Hash(block.data(), block.size(), bytes);
    }
    WipeSecret(block);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

std::string RegistrationUrl(const std::string& server, const std::string& login, int score,
                            const std::string& digest, int language) {
    const std::string n = login + "|" + std::to_string(score) + "|" + digest;
    return server + "/game/score_register.php?n=" + PercentEncode(n) +
           "&lang=" + PercentEncode(RegistrationLanguageCode(language));
}

int RegistrationResult(const std::string& reply) {
    for (const ReplyPrefix& p : kReplyPrefixes) {
        if (reply.compare(0, std::strlen(p.prefix), p.prefix) == 0) return p.result;
    }
    return kRegistrationNoConnection;
}

void WipeSecret(std::string& secret) {
    volatile char* bytes = secret.data();
    for (size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
    secret.clear();
}

std::unique_ptr<ScoreRegistrar> MakeScoreRegistrar() {
    return std::make_unique<HttpRegistrar>();
}

int MenuScreen::RegisterScoreOnline() {
    ScoreRequest request;
    request.login = login;
    request.password = password;
    request.score = highscores->entries[0].score;
    request.language = textTable->language;

    int result = registrar ? registrar->Register(request) : kRegistrationNoConnection;
    WipeSecret(request.password);
    if (result < 0 || result >= kRegistrationResults) result = kRegistrationNoConnection;
    if (result == kRegistrationOk) {
        highscores->registeredScore = request.score;
        highscores->Save();
        formOpen = loginActive = passwordActive = false;
        page = kRankingPage;
    } else {
        login.clear();
        WipeSecret(password);
        page = kNameEntryPage;
    }

    // The outcome, over the form, until 4 s have passed or the player
    // presses Escape or the mouse button anew.
    const int lang = textTable->language;
    const int32_t start = timer->ElapsedMs();
    while (MsBetween(start, timer->ElapsedMs()) < kResultShowMs) {
        input->Poll();
        if (input->keys[dik::kEscape] == 1) break;
        if (input->buttons[0] == 1) {
            // The dismissing press is still down in the frames that follow:
            // like a button carried over from another screen, it clicks
            // nothing under the pointer until it is released.
            input->buttonHeldFromBefore[0] = true;
            break;
        }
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
    // A registered password has done its work; the form opens empty again.
    WipeSecret(password);
    return result;
}
