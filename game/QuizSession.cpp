/*
 * Holds the catalogues, the chosen level, the settings, the round and the show, and turns each
 * window action into one operation on them. roundMode picks what startButton does and which guards
 * pass. A round goes from startQuiz, repeatMissed or startDueRound through beginRound, then
 * askQuestion and judgeAnswer in turns, to endRound. Boxes are stored by ask, handed out once by
 * takeMessage, and messageClosed then moves the mode on, for example QuizEnded to QuizOver. The
 * slide show advances by timerTick and ends through the same boxes.
 */
#include "QuizSession.h"

#include "BirdFiles.h"
#include "CatalogueHealth.h"

#include <algorithm>

// pictures is held by reference, so the port must outlive the session.
QuizSession::QuizSession(PicturePort &pictures, std::string decimalSeparator, std::string dataFolder,
                         ProgressPort *progress)
    : pictures(pictures), decimalSeparator(std::move(decimalSeparator)), dataFolder(std::move(dataFolder)),
      progress(progress)
{
}

void QuizSession::create(std::uint32_t seed)
{
    birds = {};
    level.clear();
    // The catalogues are loaded before selectLevel reads them, and the defaults are set before it,
    // because it reads the chosen level and language.
    LoadBirdFiles(birds.german, birds.english, dataFolder);
    chosen.setDefaults();
    selectLevel();
    round.seed(seed);
    newQuiz();
}

// --- The rule behind every enabled state and every guard: the mode's row ---

bool QuizSession::roundRunning() const
{
    // These queries take their answer from the row RowOf gives for roundMode, so a change of mode
    // alone changes what is enabled and allowed.
    return RowOf(roundMode).roundRunning;
}

bool QuizSession::settingsAvailable() const
{
    return SettingsAvailable(roundMode);
}

bool QuizSession::choicesUnlocked() const
{
    return RowOf(roundMode).choicesUnlocked;
}

bool QuizSession::choicesAvailable() const
{
    return ChoicesAvailable(roundMode);
}

bool QuizSession::startAvailable() const
{
    return RowOf(roundMode).startEnabled;
}

bool QuizSession::waitsForAChosenAnswer() const
{
    return WaitsForAChosenName(roundMode, chosenForThisQuestion);
}

SessionView QuizSession::view() const
{
    SessionView v;
    switch (RowOf(roundMode).caption) {
    case StartCaption::Start:
        v.startCaption = "Start";
        break;
    case StartCaption::Antwort:
        v.startCaption = "Antwort";
        break;
    case StartCaption::Frage:
        v.startCaption = "Frage";
        break;
    case StartCaption::Stop:
        v.startCaption = "Stop";
        break;
    case StartCaption::OfTheEndingStep:
        // Examples: once the round is over the caption reads "Antwort"; before any question is
        // counted it reads "Start"; in the middle of a round it reads "Frage".
        v.startCaption = round.over() ? "Antwort" : round.rules().questionNumber() == 0 ? "Start" : "Frage";
        break;
    }
    v.startEnabled = startAvailable();
    // A plain quiz of the level has no round name, so the title stays "Tirilo" even while it runs.
    const bool roundOnView = roundRunning() || roundMode == RoundMode::QuizOver;
    v.roundName = !roundOnView                             ? ""
                  : round.kind() == AskedBirds::Missed ? "Wiederholung"
                  : round.kind() == AskedBirds::Due    ? "Fällige Vögel"
                                                      : "";
    v.windowTitle = v.roundName.empty() ? "Tirilo" : "Tirilo – " + v.roundName;
    v.quizHeading = round.heading();
    v.verdict = round.verdict();
    v.verdictColour = round.verdictColour();
    v.rightName = round.rightName();
    v.score1 = round.score1();
    v.score2 = round.score2();
    v.player1sTurn = round.rules().player1sTurn();
    v.player2Enabled = chosen.playersMarked() == 2;
    v.questionSerial = round.questionSerial();
    // answers are the names to choose from; answered, below, are the round's judged answers, given
    // as a pointer into round that lives as long as the session.
    v.answers = level.sharedAnswers();
    v.answersRevision = level.answersRevision();
    v.chosenAnswer = chosenAnswer;
    // The box at a show's end opens before its controls go.
    v.showOn = ShowControlsOn(roundMode, show.on());
    v.slideHeading = slideHeading;
    v.slideName = slideName;
    v.pauseCaption = show.paused() ? "Weiter" : "Pause";
    v.timerRunning = show.running();
    v.intervalMs = chosen.intervalMs;
    v.picture = picture;
    v.settingsEnabled = settingsAvailable();
    v.choicesEnabled = choicesUnlocked();
    v.playersMarked = chosen.playersMarked();
    v.levelMarked = chosen.levelMarked();
    v.germanMarked = chosen.germanMarked();
    v.shortNamesMarked = chosen.shortNames;
    v.shortNamesAvailable = chosen.shortNamesAvailable();
    v.simplifiedEnglishMarked = chosen.simplifiedEnglish;
    v.questionLimitMarked = chosen.questionLimit;
    v.answered = &round.answered();
    v.answeredRevision = round.answeredRevision();
    v.quizSerial = round.roundSerial();
    v.answeredByTwo = round.rules().players == 2;
    v.reviewAvailable = !round.answered().empty();
    // Repeating needs a finished round that missed something, and no round running now.
    v.repeatAvailable = !missed.empty() && !roundRunning();
    v.dueShown = progress.on();
    v.dueAvailable = progress.on() && !roundRunning();
    // The caption promises what the round brings: the birds due, and the new ones it would add today.
    if (!due)
        v.dueCaption = "Fällige Vögel";
    else if (due->fresh == 0)
        v.dueCaption = "Fällige Vögel (" + std::to_string(due->due) + ")";
    else
        v.dueCaption = "Fällige Vögel (" + std::to_string(due->due) + " + " + std::to_string(due->fresh) + " neue)";
    return v;
}

// --- "Neuer Quiz", the level and the settings ---

void QuizSession::newQuiz()
{
    // Clearing every shown mark lets the next round draw every bird of the level again.
    std::fill(level.shown.begin(), level.shown.end(), false);
    round.clearTexts();
    // With an empty list of names, the chosen index stays as it was.
    if (!level.answers().empty())
        chosenAnswer = 0;
    showPicture(PictureView::Kind::Empty, {});
    // The mode becomes Ready from any mode, so a round that was running is abandoned.
    roundMode = RoundMode::Ready;
    countDue(); // a new day may have come since the last count
}

void QuizSession::selectLevel()
{
    level.select(chosen.germanCatalogue() ? birds.german : birds.english, chosen.level, chosen.nameOptions());
    // The list of names changed, so the old index would point at another name.
    chosenAnswer = 0;
    countDue();
}

void QuizSession::nameBirds()
{
    level.name(chosen.nameOptions());
    chosenAnswer = 0;
}

void QuizSession::showPicture(PictureView::Kind kind, const std::string &path)
{
    picture.kind = kind;
    picture.path = path;
    ++picture.serial;
}

void QuizSession::chooseAnswer(int index)
{
    chosenAnswer = index;
    chosenForThisQuestion = true;
}

void QuizSession::choosePlayers(int count)
{
    // Counts other than 1 or 2 are ignored.
    if (!choicesAvailable() || (count != 1 && count != 2))
        return;
    chosen.choosePlayers(count);
    countDue();
}

void QuizSession::chooseLevel(char code)
{
    if (!choicesAvailable() || !chosen.chooseLevel(code))
        return;
    selectLevel();
    // The missed birds were birds of the level left; a new level asks a quiz of its own first.
    missed.clear();
}

void QuizSession::chooseLanguage(bool german)
{
    // The other catalogue holds the same birds in the same order, so missed birds stay the same birds.
    if (choicesAvailable() && chosen.chooseLanguage(german))
        selectLevel();
}

void QuizSession::toggleShortNames()
{
    if (!settingsAvailable() || !chosen.shortNamesAvailable())
        return;
    chosen.toggleShortNames();
    nameBirds();
}

void QuizSession::toggleSimplifiedEnglish()
{
    if (!settingsAvailable())
        return;
    chosen.toggleSimplifiedEnglish();
    nameBirds();
}

void QuizSession::chooseInterval(int milliseconds)
{
    if (settingsAvailable() && milliseconds > 0)
        chosen.chooseInterval(milliseconds);
}

void QuizSession::chooseQuestionLimit(int count)
{
    // A limit of 0 is accepted; startQuiz then asks every bird of the level.
    if (!settingsAvailable() || count < 0)
        return;
    chosen.chooseQuestionLimit(count);
    countDue(); // the round's new birds count within the questions it asks
}

void QuizSession::chooseSettings(const Settings &wanted)
{
    // Each setting passes its own guard. While the choices are unavailable, the players, language
    // and level keep their marks even when wanted differs, and only the other settings change.
    if (chosen.playersMarked() != wanted.playersMarked())
        choosePlayers(wanted.playersMarked());
    if (chosen.germanMarked() != wanted.germanMarked())
        chooseLanguage(wanted.germanMarked());
    // The level is chosen after the language, so it is selected from the catalogue just chosen.
    if (chosen.levelMarked() != wanted.levelMarked())
        chooseLevel(wanted.levelMarked());
    // Short names are chosen after the level: a level without them turns them off by itself.
    if (chosen.shortNames != wanted.shortNames)
        toggleShortNames();
    if (chosen.simplifiedEnglish != wanted.simplifiedEnglish)
        toggleSimplifiedEnglish();
    if (chosen.intervalMs != wanted.intervalMs)
        chooseInterval(wanted.intervalMs);
    if (chosen.questionLimit != wanted.questionLimit)
        chooseQuestionLimit(wanted.questionLimit);
}

bool QuizSession::resetSettings(const std::string &name1, const std::string &name2)
{
    if (!settingsAvailable())
        return false;
    Settings firstStart;
    firstStart.setDefaults();
    chooseSettings(firstStart);
    // The names are set after the settings, so the count of birds due uses the new player count
    // and limit.
    namePlayers(name1, name2);
    return true;
}

// --- Boxes ---

void QuizSession::ask(const std::string &title, const std::string &text, MessageView::After after,
                      bool aboutDataFiles)
{
    // Only one box waits at a time: a second ask before takeMessage replaces the first.
    message = MessageView{title, text, after, aboutDataFiles, std::nullopt};
}

std::optional<MessageView> QuizSession::takeMessage()
{
    std::optional<MessageView> taken;
    // The swap leaves message empty, so each box is handed out once.
    taken.swap(message);
    return taken;
}

void QuizSession::messageClosed(const MessageView &closed)
{
    switch (closed.after) {
    case MessageView::After::Nothing:
        break;
    case MessageView::After::QuizEnded:
        roundMode = RoundMode::QuizOver;
        break;
    case MessageView::After::ShowStopped:
        roundMode = RoundMode::ShowStopped;
        break;
    case MessageView::After::ShowEnded:
        // In any mode but ShowClosing, such as ShowEndsBehindStart, the start button stays locked
        // after the box closes.
        roundMode = roundMode == RoundMode::ShowClosing ? RoundMode::ShowOver : RoundMode::StartLocked;
        break;
    }
}

// --- The quiz ---

void QuizSession::startButton(int chosenIndex)
{
    if (!startAvailable())
        return;
    // The index is taken from the window before acting, so judging reads the name that is marked
    // in the list.
    chosenAnswer = chosenIndex;
    switch (roundMode) {
    case RoundMode::Ready:
    case RoundMode::Starting:
        startQuiz();
        break;
    case RoundMode::Answered:
        askQuestion();
        break;
    case RoundMode::Question:
        judgeAnswer();
        break;
    case RoundMode::Show:
        stopShow();
        break;
    default: // a box is open; closing it completes the step
        break;
    }
}

void QuizSession::returnInList(int chosenIndex)
{
    // While a question waits for a chosen answer, Return does nothing, so it cannot judge the name
    // left marked from before.
    if (!waitsForAChosenAnswer())
        startButton(chosenIndex);
}

void QuizSession::startQuiz()
{
    // With no birds to ask, a box says why, and the mode stays as it was.
    if (!levelCanBeAsked())
        return;
    round.startQuiz(level.count(), chosen.players, chosen.questionLimit);
    beginRound();
}

bool QuizSession::levelCanBeAsked()
{
    const std::string files = std::string("„") + GermanDataFile + "“ und „" + EnglishDataFile + "“";
    if (birds.german.empty() && birds.english.empty()) {
        ask("Tirilo",
            "Es wurden keine Vögel geladen: Die Dateien " + files + " im Ordner „" + dataFolder +
                "“ fehlen oder sind leer.",
            MessageView::After::Nothing, true);
        return false;
    }
    if (level.count() == 0) {
        // This tells a catalogue in which no bird has a level apart from a level that is merely
        // empty.
        if (NoBirdHasALevel(birds))
            ask("Tirilo",
                "Die Dateien " + files + " im Ordner „" + dataFolder +
                    "“ scheinen beschädigt zu sein: Kein Vogel darin gehört zu einer Gruppe. Bitte die "
                    "Dateien neu erstellen („tirilo-catalog build“) oder die mitgelieferten Beispielvögel "
                    "nehmen.",
                MessageView::After::Nothing, true);
        else
            ask("Tirilo", "Die gewählte Gruppe enthält keine Vögel. Bitte eine andere Gruppe wählen.");
        return false;
    }
    return true;
}

void QuizSession::repeatMissed()
{
    if (missed.empty() || roundRunning())
        return;
    // Each player practises their own mistakes; one player now at the screen practises every bird missed.
    std::vector<int> own[2];
    for (const PlannedQuestion &question : missed) {
        std::vector<int> &birds = own[chosen.players == 2 && question.player == 2 ? 1 : 0];
        // Indices outside the level are dropped, and so are repeats: a bird missed by both players
        // goes in once when own[0] gathers them all.
        if (question.bird > 0 && question.bird < int(level.shown.size()) &&
            std::find(birds.begin(), birds.end(), question.bird) == birds.end())
            birds.push_back(question.bird);
    }
    std::vector<PlannedQuestion> questions;
    for (std::vector<int> &birds : own)
        round.shuffle(birds);
    for (const fsrs::Turn &turn : fsrs::interleave(own[0], own[1], fsrs::AllBirds))
        questions.push_back({turn.player, turn.bird});
    std::fill(level.shown.begin(), level.shown.end(), false);
    round.startPlanned(AskedBirds::Missed, std::move(questions), chosen.players);
    beginRound();
}

// What every round shares once its birds are settled.
void QuizSession::beginRound()
{
    // A show that goes on after "Neuer Quiz" would step through the round's picture and counters.
    show.end();
    // With an empty plan, askQuestion finds no bird and goes straight to endRound and its box.
    roundMode = RoundMode::Starting;
    askQuestion();
}

// The picture is loaded before the question is counted: a picture that fails leaves heading, counters and
// turn as they were, so nobody's score holds a question never seen. Its bird stays passed over.
void QuizSession::askQuestion()
{
    const std::optional<int> bird = round.nextBird(level.shown);
    if (!bird) {
        endRound();
        return;
    }
    const std::string path = level.pictureFileName(*bird, birds);
    pictures.load(path);
    showPicture(PictureView::Kind::Loaded, path);
    round.asked();
    roundMode = RoundMode::Question;
    // A new question needs a choice of its own before Return may judge it.
    chosenForThisQuestion = false;
}

void QuizSession::judgeAnswer()
{
    const int bird = round.currentBird();
    AnsweredQuestion answer;
    answer.bird = bird;
    answer.picture = level.pictureFileName(bird, birds);
    answer.name = level.displayName(bird);
    const std::vector<std::string> &items = level.answers();
    // An index outside the list, such as -1 before any choice, gives an empty answer.
    answer.answer = chosenAnswer >= 0 && chosenAnswer < int(items.size()) ? items[std::size_t(chosenAnswer)] : "";
    answer.namedBird = level.birdNamed(chosenAnswer, bird);
    // A second picture is kept only when the chosen name belongs to another bird of the level.
    if (answer.namedBird > 0 && answer.namedBird != bird)
        answer.confusedPicture = level.pictureFileName(answer.namedBird, birds);
    // remember gets the answer as round.judge returns it, with the player and the verdict filled
    // in.
    remember(round.judge(std::move(answer), decimalSeparator));
    // The last answer ends the round at once; otherwise the mode waits for the start button to ask
    // again.
    if (round.over())
        endRound();
    else
        roundMode = RoundMode::Answered;
}

void QuizSession::endRound()
{
    // The missed birds are copied at the end, so they outlast newQuiz and later rounds until the
    // next end replaces them.
    missed = round.missed();
    roundMode = RoundMode::QuizEnding;
    ask("Ende dieses Quizes", "Im Menü \"Datei\" kann ein neuer Quiz gestartet werden",
        MessageView::After::QuizEnded);
    // ask has just set message, so it can be reached here to attach the result.
    message->result = round.result();
}

// --- The slide show ---

void QuizSession::startShow()
{
    // newQuiz abandons any round and clears the picture before the mode turns to Show.
    newQuiz();
    // An empty level counts -1 slides: its first step ends the show.
    show.start(static_cast<int>(level.records.size()) - 1);
    slideHeading.clear();
    slideName.clear();
    roundMode = RoundMode::Show;
}

void QuizSession::pauseButton()
{
    show.togglePause();
}

void QuizSession::timerTick()
{
    if (!show.running())
        return;
    if (const std::optional<int> bird = show.step(level.count()))
        showSlide(*bird);
    else {
        // If newQuiz moved the mode away from Show while the show ran, the end comes in
        // ShowEndsBehindStart, and closing its box locks the start button instead of giving
        // ShowOver.
        roundMode = roundMode == RoundMode::Show ? RoundMode::ShowClosing : RoundMode::ShowEndsBehindStart;
        ask("Ende der Diashow", "Alle Vogelbilder (dieser Gruppe) wurden angezeigt", MessageView::After::ShowEnded);
    }
}

void QuizSession::showSlide(int bird)
{
    slideHeading = "DIASHOW: Vogel " + std::to_string(bird) + " / " + std::to_string(show.total);
    slideName = level.displayName(bird);
    const std::string path = level.pictureFileName(bird, birds);
    // A box per slide would pile up while the show runs on; the picture area says it instead, so no other
    // bird's picture stands under this bird's name.
    static const PictureView::Kind kinds[] = {PictureView::Kind::Loaded, PictureView::Kind::Missing,
                                              PictureView::Kind::Unreadable};
    // The result of tryLoad, as an int, picks Loaded, Missing or Unreadable, in that order.
    showPicture(kinds[int(pictures.tryLoad(path))], path);
}

void QuizSession::stopShow()
{
    // The show is ended before its box opens, so timerTick steps no further while the box is open.
    show.end();
    roundMode = RoundMode::ShowClosing;
    ask("Ende der Diashow", "Die Diashow wurde vom Benutzer abgebrochen", MessageView::After::ShowStopped);
}

// --- What the players remember across days ---

void QuizSession::namePlayers(const std::string &first, const std::string &second)
{
    progress.name(first, second);
    countDue();
}

void QuizSession::reloadProgress()
{
    progress.reload();
    countDue();
}

void QuizSession::remember(const AnsweredQuestion &judged)
{
    if (!progress.on())
        return;
    const std::vector<std::string> &german = level.germanNames(birds);
    // Birds are kept under their German full name. Index 0, used when the answer names no bird of
    // the level, or one outside the list, gives "".
    const auto nameOf = [&](int bird) { return bird > 0 && bird < int(german.size()) ? german[std::size_t(bird)] : ""; };
    JudgedAnswer kept;
    kept.bird = nameOf(judged.bird);
    kept.namedBird = nameOf(judged.namedBird);
    kept.answer = judged.answer;
    kept.right = judged.right;
    kept.level = chosen.levelMarked();
    kept.round = round.kind();
    progress.remember(judged.player, std::move(kept));
    // Counting again after every answer keeps the menu's count of birds due up to date.
    countDue();
}

void QuizSession::countDue()
{
    // Until the players are named, due keeps its last value, which starts empty and shows the
    // plain caption.
    if (!progress.named())
        return;
    // Another window on the same store may have answered since: its answers count here too.
    progress.refresh();
    due = progress.dueBirds(level.germanNames(birds), chosen.playersMarked(), chosen.questionLimit);
}

void QuizSession::startDueRound()
{
    if (!progress.on() || roundRunning() || !levelCanBeAsked())
        return;
    // When no names were given, the names the store already holds are used, so that planDue has
    // players to plan for.
    if (!progress.named())
        progress.name(progress.nameOf(1), progress.nameOf(2));
    progress.refresh();
    const std::vector<std::string> &german = level.germanNames(birds);
    std::vector<PlannedQuestion> questions = progress.planDue(german, chosen.players, chosen.questionLimit);
    if (questions.empty()) {
        const std::optional<CalendarDay> next = progress.nextDueDay(german, chosen.players);
        std::string text = "Heute ist in dieser Gruppe kein Vogel mehr fällig.";
        // A next due day one day after today reads "morgen"; any later day is written out as a
        // German date.
        if (next)
            text += *next == progress.today() + std::chrono::days(1)
                        ? " Der nächste ist morgen fällig."
                        : " Der nächste ist am " + germanDate(*next) + " fällig.";
        ask("Fällige Vögel", text);
        return;
    }
    // As in repeatMissed, the shown marks start empty for the planned round.
    std::fill(level.shown.begin(), level.shown.end(), false);
    round.startPlanned(AskedBirds::Due, std::move(questions), chosen.players);
    beginRound();
}
