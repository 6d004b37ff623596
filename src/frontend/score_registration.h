#pragma once
#include <memory>
#include <string>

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

// Sends one registration to the score server and answers its result code,
// 0 (registered) to 6.
class ScoreRegistrar {
  public:
    virtual ~ScoreRegistrar() = default;
    virtual int Register(const ScoreRequest& request) = 0;
};

// The registrar the menu uses.
// (Interim: there is no score server yet; every attempt reads as no connection.)
std::unique_ptr<ScoreRegistrar> MakeScoreRegistrar();
