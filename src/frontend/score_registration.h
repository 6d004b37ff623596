#pragma once
#include <memory>
#include <string>

#include "frontend/registration_settings.h"

// What one online registration sends: the form's login and password as
// typed, the best score of the local table and the language index.
struct ScoreRequest {
    std::string login;
    std::string password;
    int score = 0;
    int language = 0;
};

// Registration result codes, each shown by its picture.
constexpr int kRegistrationOk = 0;
constexpr int kRegistrationNoConnection = 5;
constexpr int kRegistrationResults = 7;

// Sends one registration to the score server and answers its result code,
// 0 (registered) to 6.
class ScoreRegistrar {
  public:
    virtual ~ScoreRegistrar() = default;
    virtual int Register(const ScoreRequest& request) = 0;
};

// The request's parts.
// The server's code of a language index; "" for an index without one.
std::string RegistrationLanguageCode(int language);
// Only the letters A to Z change.
std::string LowerAscii(std::string text);
// 32 lower-case hex digits of MD5(login, score, password, key), joined
// without separators; login and password as they are sent (lower-cased).
std::string RegistrationDigest(const std::string& login, int score, const std::string& password,
                               const std::string& key);
// server + "/game/score_register.php?n=" + login|score|digest + "&lang=" +
// code, each query value percent-encoded.
std::string RegistrationUrl(const std::string& server, const std::string& login, int score,
                            const std::string& digest, int language);
// The result code of the server's reply text.
int RegistrationResult(const std::string& reply);

// Overwrites a secret's bytes before emptying it, so the password does not
// linger in memory the string gives back.
void WipeSecret(std::string& secret);

// The registrar the menu uses: one GET through the platform's HTTP client
// to the server that the settings under the application's base path name.
// Without a server (or an HTTP client) every attempt reads as no connection,
// and nothing is sent.
std::unique_ptr<ScoreRegistrar> MakeScoreRegistrar();
