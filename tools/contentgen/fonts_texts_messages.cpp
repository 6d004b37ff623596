// Every text the game shows, in German, English, French, Italian, Spanish and
// Russian (language indexes 0 to 5).
#include "fonts_texts.h"

namespace contentgen {

// Positions 10 and 12-22 are drawn by the HUD; the others keep those positions.
const Translated kGameTexts[kTakeCount] = {
    /* 0 */ {{"Willkommen auf dem Sonnendeck!", "Welcome to the sun deck!",
              "Bienvenue sur le pont soleil !", "Benvenuti sul ponte del sole!",
              "¡Bienvenidos a la cubierta solar!", "Добро пожаловать на палубу!"}},
    /* 1 */
    {{"Mach dich bereit!", "Get ready!", "Préparez-vous !", "Preparati!", "¡Prepárate!",
      "Приготовься!"}},
    /* 2 */ {{"Los geht's!", "Here we go!", "C'est parti !", "Si parte!", "¡Vamos!", "Поехали!"}},
    /* 3 */
    {{"Die Zeit ist um!", "Time is up!", "Temps écoulé !", "Tempo scaduto!", "¡Se acabó el tiempo!",
      "Время вышло!"}},
    /* 4 */
    {{"Volltreffer!", "Bull's eye!", "En plein dans le mille !", "Centro!", "¡En el blanco!",
      "В яблочко!"}},
    /* 5 */ {{"Daneben!", "Missed!", "Raté !", "Mancato!", "¡Fallaste!", "Мимо!"}},
    /* 6 */
    {{"Der Film ist voll!", "The film is full!", "La pellicule est pleine !",
      "Il rullino è finito!", "¡El carrete está lleno!", "Кадры кончились!"}},
    /* 7 */ {{"Nachladen!", "Reload!", "Rechargez !", "Ricarica!", "¡Recarga!", "Перезарядка!"}},
    /* 8 */ {{"Bonus!", "Bonus!", "Bonus !", "Bonus!", "¡Bonificación!", "Бонус!"}},
    /* 9 */
    {{"Neuer Auftrag!", "New mission!", "Nouvelle mission !", "Nuova missione!", "¡Nueva misión!",
      "Новое задание!"}},
    /* 10 */
    {{"PAUSE - weiter mit P", "PAUSED - press P to go on", "PAUSE - P pour reprendre",
      "PAUSA - P per continuare", "PAUSA - P para seguir", "ПАУЗА - дальше клавиша P"}},
    /* 11 */
    {{"Bis zum nächsten Mal!", "See you next time!", "À la prochaine !", "Alla prossima!",
      "¡Hasta la próxima!", "До встречи!"}},
    /* 12 */
    {{"Stufe 1 geschafft! +90 Sekunden", "Stage 1 cleared! +90 seconds",
      "Niveau 1 réussi ! +90 secondes", "Livello 1 superato! +90 secondi",
      "¡Nivel 1 superado! +90 segundos", "Этап 1 пройден! +90 секунд"}},
    /* 13 */
    {{"Stufe 2 geschafft! +90 Sekunden", "Stage 2 cleared! +90 seconds",
      "Niveau 2 réussi ! +90 secondes", "Livello 2 superato! +90 secondi",
      "¡Nivel 2 superado! +90 segundos", "Этап 2 пройден! +90 секунд"}},
    /* 14 */
    {{"Stufe 3 geschafft! +90 Sekunden", "Stage 3 cleared! +90 seconds",
      "Niveau 3 réussi ! +90 secondes", "Livello 3 superato! +90 secondi",
      "¡Nivel 3 superado! +90 segundos", "Этап 3 пройден! +90 секунд"}},
    /* 15 */
    {{"Stufe 4 geschafft! +90 Sekunden", "Stage 4 cleared! +90 seconds",
      "Niveau 4 réussi ! +90 secondes", "Livello 4 superato! +90 secondi",
      "¡Nivel 4 superado! +90 segundos", "Этап 4 пройден! +90 секунд"}},
    /* 16 */
    {{"Wasserblaster freigeschaltet!", "Water blaster unlocked!", "Pistolet à eau débloqué !",
      "Pistola ad acqua sbloccata!", "¡Pistola de agua desbloqueada!", "Водный бластер открыт!"}},
    /* 17 */
    {{"Strohhalm freigeschaltet!", "Straw unlocked!", "Paille débloquée !", "Cannuccia sbloccata!",
      "¡Pajita desbloqueada!", "Соломинка открыта!"}},
    /* 18 */
    {{"Kussmund freigeschaltet!", "Kiss unlocked!", "Bisou débloqué !", "Bacio sbloccato!",
      "¡Beso desbloqueado!", "Поцелуй открыт!"}},
    /* 19 */
    {{"Wasserbombe freigeschaltet!", "Water bomb unlocked!", "Bombe à eau débloquée !",
      "Gavettone sbloccato!", "¡Globo de agua desbloqueado!", "Водяная бомба открыта!"}},
    /* 20 */
    {{"Wecker getroffen! +15 Sekunden", "Alarm clock hit! +15 seconds",
      "Réveil touché ! +15 secondes", "Sveglia colpita! +15 secondi",
      "¡Despertador alcanzado! +15 segundos", "Будильник! +15 секунд"}},
    /* 21 */
    {{"Bonus! +20 Sekunden", "Bonus! +20 seconds", "Bonus ! +20 secondes", "Bonus! +20 secondi",
      "¡Bonificación! +20 segundos", "Бонус! +20 секунд"}},
    /* 22 */
    {{"Fünf Küsse! +30 Sekunden", "Five kisses! +30 seconds", "Cinq bisous ! +30 secondes",
      "Cinque baci! +30 secondi", "¡Cinco besos! +30 segundos", "Пять поцелуев! +30 секунд"}},
};

// Each row holds one text, and the strings in it follow the Language enum: German, English,
// French, Italian, Spanish, Russian. Nothing checks that order, so two swapped strings would
// compile and show up in the wrong language. A row with too few strings would also compile and
// leave null pointers at its end. For example, kTooltipTexts[2].text[kEnglish] is "Guest book -
// ranking". Rows 4 and 5 are the two wordings for the music switch, and the Russian ones are
// phrased as the action, to turn it on or off.
const Translated kTooltipTexts[6] = {
    {{"Auf zur Pirsch!", "Off to the hunt!", "En chasse !", "A caccia!", "¡A la caza!",
      "На охоту!"}},
    {{"Schonzeit - Spiel beenden", "Closed season - quit", "Trêve - quitter le jeu",
      "Tregua - esci dal gioco", "Veda - salir del juego", "Перерыв - выход"}},
    {{"Gästebuch - Rangliste", "Guest book - ranking", "Livre d'or - classement",
      "Libro ospiti - classifica", "Libro de visitas - ranking", "Книга гостей - рейтинг"}},
    {{"Schützenverein - Mitwirkende", "Shooting club - credits", "Club de tir - générique",
      "Club di tiro - autori", "Club de tiro - créditos", "Клуб стрелков - авторы"}},
    {{"Musik an", "Music on", "Musique activée", "Musica attiva", "Música activada",
      "Включить музыку"}},
    {{"Musik aus", "Music off", "Musique coupée", "Musica spenta", "Música desactivada",
      "Выключить музыку"}},
};

// The first index is the result number and the second picks the line: 0 for the headline, 1 for
// the detail. So kResultTexts[5][0].text[kEnglish] is "No connection" and
// kResultTexts[5][1].text[kEnglish] is "The server cannot be reached." Row 0 is the one success;
// rows 1 to 6 are reasons why the score was not entered. The rows have no keys, so inserting one
// in the middle would shift the meaning of those after it. A number outside 0 to 6 would read past
// the array, so a caller has to keep within that range.
const Translated kResultTexts[7][2] = {
    {{{"Punkte eingetragen!", "Score registered!", "Score enregistré !", "Punteggio registrato!",
       "¡Puntuación registrada!", "Очки записаны!"}},
     {{"Dein Rekord steht jetzt online.", "Your record is online now.",
       "Ton record est maintenant en ligne.", "Il tuo record ora è online.",
       "Tu récord ya está en línea.", "Твой рекорд теперь в сети."}}},
    {{{"Login oder Passwort falsch", "Wrong login or password", "Identifiant ou mot de passe faux",
       "Login o password errati", "Usuario o contraseña incorrectos", "Неверный логин или пароль"}},
     {{"Bitte noch einmal eingeben.", "Please type them again.", "Merci de les saisir à nouveau.",
       "Per favore inseriscili di nuovo.", "Escríbelos otra vez, por favor.",
       "Пожалуйста, введи их снова."}}},
    {{{"Unbekannter Login", "Unknown login", "Identifiant inconnu", "Login sconosciuto",
       "Usuario desconocido", "Неизвестный логин"}},
     {{"Der Server kennt diesen Namen nicht.", "The server does not know this name.",
       "Le serveur ne connaît pas ce nom.", "Il server non conosce questo nome.",
       "El servidor no conoce este nombre.", "Сервер не знает этого имени."}}},
    {{{"Schon eingetragen", "Already registered", "Déjà enregistré", "Già registrato",
       "Ya registrado", "Уже записано"}},
     {{"Diese Punkte kennt der Server schon.", "The server has this score already.",
       "Le serveur a déjà ce score.", "Il server ha già questo punteggio.",
       "El servidor ya tiene esta puntuación.", "Эти очки уже на сервере."}}},
    {{{"Anfrage abgelehnt", "Request refused", "Demande refusée", "Richiesta rifiutata",
       "Solicitud rechazada", "Запрос отклонён"}},
     {{"Der Server nimmt die Punkte nicht an.", "The server does not accept the score.",
       "Le serveur refuse le score.", "Il server non accetta il punteggio.",
       "El servidor no acepta la puntuación.", "Сервер не принял очки."}}},
    {{{"Keine Verbindung", "No connection", "Pas de connexion", "Nessuna connessione",
       "Sin conexión", "Нет соединения"}},
     {{"Der Server ist nicht erreichbar.", "The server cannot be reached.",
       "Le serveur est injoignable.", "Il server non è raggiungibile.",
       "No se puede contactar con el servidor.", "Сервер недоступен."}}},
    {{{"Serverfehler", "Server error", "Erreur du serveur", "Errore del server",
       "Error del servidor", "Ошибка сервера"}},
     {{"Bitte später noch einmal versuchen.", "Please try again later.",
       "Merci de réessayer plus tard.", "Per favore riprova più tardi.",
       "Inténtalo más tarde, por favor.", "Попробуй позже."}}},
};

// A single text rather than an array, so the language is the sole index: text[kFrench] is
// "Classement". The ranking tooltip in kTooltipTexts[2] has its own wording, and a change here
// does not reach it.
const Translated kRankingTitle = {
    {"Rangliste", "Ranking", "Classement", "Classifica", "Clasificación", "Рейтинг"}};
// The rows run in the order rank, name, score, and whoever draws the table relies on that order to
// put the right heading over a column. Italian and Spanish shorten the rank to "Pos.", which keeps
// that heading about as short as in the other languages.
const Translated kRankingColumns[3] = {
    {{"Platz", "Rank", "Rang", "Pos.", "Pos.", "Место"}},
    {{"Name", "Name", "Nom", "Nome", "Nombre", "Имя"}},
    {{"Punkte", "Score", "Points", "Punti", "Puntos", "Очки"}},
};
// One wording serves both the way into online registration and the submit action, so a new
// translation has to make sense in both places. It is a short command, while kFormTitle spells out
// that the score is what gets registered.
const Translated kRegisterLabel = {{"Online eintragen", "Register online", "Inscrire en ligne",
                                    "Registra online", "Registrar en línea", "Записать онлайн"}};
// These strings are longer than those of kRegisterLabel, up to "Inscrire ton score en ligne" and
// "Registra tu puntuación en línea". Check the width of the drawn title after changing one;
// FitFontSize can shrink a text to a given width.
const Translated kFormTitle = {{"Punkte online eintragen", "Register your score online",
                                "Inscrire ton score en ligne", "Registra il punteggio online",
                                "Registra tu puntuación en línea", "Записать очки онлайн"}};
// The failure messages in kResultTexts[1] and [2] name the field with the same words, such as
// "Identifiant" in French and "Usuario" in Spanish. Change both places together, or the player is
// told about a field that the form does not show under that name.
const Translated kLoginLabel = {{"Login", "Login", "Identifiant", "Login", "Usuario", "Логин"}};
// The same word returns in the headline kResultTexts[1][0], for example "mot de passe" or
// "contraseña", so the two should stay in step. As in the other tables, the strings are UTF-8,
// which is what cairo's text calls expect; WriteTexts converts kGameTexts alone to single bytes.
const Translated kPasswordLabel = {
    {"Passwort", "Password", "Mot de passe", "Password", "Contraseña", "Пароль"}};
// Unlike the other tables, this one does not hold one word in six translations: a player has to
// recognise their own language before any has been chosen. DrawLanguageButton takes the name and
// the flag from the same index, so the order here must match the enum or a button would carry one
// country's flag over another language's name. The name is fitted into 77 px starting from size
// 10, so a longer one is drawn smaller.
const Translated kLanguageNames = {
    {"Deutsch", "English", "Français", "Italiano", "Español", "Русский"}};

}  // namespace contentgen
