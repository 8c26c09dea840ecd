#pragma once

#include "widgets/answerboxes.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QTimer;
class TVyhodnoceni;
class QuestionBank;

namespace Ui {
class TestPage;
}

// The page "Test": a timed test of 25 questions. Start composes it from the
// test number, the slot grid selects a question, Ok confirms the ticks, the
// countdown stops the answering, and Konec scores the test and shows the
// result window. A test runs exactly while `timer` is active.
class TestPage : public QWidget
{
    Q_OBJECT

public:
    TestPage(QuestionBank &bank, QTimer &timer, QWidget *parent = nullptr);
    ~TestPage() override;

    // Start-up: the instructions in the question grid and "??" in every slot.
    void writeInstructions();
    void fillSlotPlaceholders();
    void prepareGrids();
    // The allowed time of a test until the user sets another: 30 minutes.
    void setDefaultDuration();
    // The window was shown for the first time.
    void activate();
    void setResultWindow(TVyhodnoceni *window) { m_result = window; }

    // The one-second tick of the countdown.
    void Timer1Timer();
    int testPoints() const { return TestPoints; }

    // A key typed anywhere in the window while this page is shown: Enter
    // (character 13) presses "Ok", "A" to "D" toggle the answer boxes; a key
    // does nothing to a control that is disabled.
    void keyPress(QChar key);

private:
    int selectedSlot() const;
    void showSlotQuestion(int number);
    void SpinEdit2Change();
    void BitBtnTestClick();
    void GridTestCislaClick();
    void BitBtnOkClick();
    void BoxAClick();
    void GridTestOtazkaDblClick();
    void BitBtnVyhodnoceniClick();
    void markSlotsNotAnsweredRight();
    TVyhodnoceni &resultWindow();

    std::unique_ptr<Ui::TestPage> ui;
    std::unique_ptr<AnswerBoxes> m_answers;
    QuestionBank &m_bank;
    QTimer &Timer1;
    TVyhodnoceni *m_result = nullptr;

    std::array<int, 25> TestQuestionNumbers{};
    std::array<std::array<bool, 4>, 25> TestSlots{};  // the confirmed ticks of each slot
    std::vector<bool> m_rightByPosition;              // this test's verdicts, by bank position
    qint64 TestStartTime = 0;                         // on the monotonic clock
    qint64 TestDuration = 0;
    int TestPoints = 0;
    int CrossroadsCorrect = 0;
};
