#pragma once

// The fixture every window test class derives from: each test in a scratch
// folder of its own made the working directory, the error boxes and
// questions caught, and the presses and checks the tests share.

#include "Unit1.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>

class QAbstractButton;

namespace window_driver {

// One test's scratch folder, made the working directory, with the error
// boxes, the questions and the folder dialog caught, and settings of its own.
class WindowSession {
public:
    // The texts of the errors reported, their titles, and whether a window
    // was shown when each came.
    QStringList reports;
    QStringList reportTitles;
    QList<bool> shownAtReport;
    // The questions asked, the quit question among them, and the answer each
    // gets.
    QStringList questions;
    // The notices shown, as of lines a paste did not take.
    QStringList notices;
    bool answerYes = false;
    // What the folder dialog is to answer, one at a time (none left: the
    // user cancelled), and the folder it was to start in each time.
    QStringList folderAnswers;
    QStringList folderStarts;

    void begin();
    void end();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    // The user's settings, the zoom and the folders opened among them:
    // each test's own, apart from the user's and the character's folder.
    std::unique_ptr<QTemporaryDir> settings_;
    QString startFolder_;
};

} // namespace window_driver

class WindowTestBase : public QObject {
    Q_OBJECT

protected:
    window_driver::WindowSession session;
    QStringList& reports = session.reports;
    QStringList& reportTitles = session.reportTitles;
    QList<bool>& shownAtReport = session.shownAtReport;
    QStringList& questions = session.questions;
    QStringList& notices = session.notices;
    bool& answerYes = session.answerYes;
    QStringList& folderAnswers = session.folderAnswers;
    QStringList& folderStarts = session.folderStarts;

    void activate(TForm1& form);

    // Top 10, left -4, outer size 1100 x 600, as far as the screen's
    // available area holds it. The offscreen platform gives windows a frame
    // but keeps the client area from reaching left of the screen, so the
    // left edge may end up a little to the right.
    void checkStartupPlace(const TForm1& form);

    // Presses each key where the focus is and compares what has it then.
    void checkFocusMoves(const TForm1& form, const QList<std::pair<Qt::Key, const char*>>& moves);

    void click(QAbstractButton* button);

    // A left click in the middle of the grid button whose top left is at
    // that designed place.
    void clickAt(TForm1& form, const QPoint& place);

protected slots:
    void init();
    void cleanup();
};
