#include "window_test_base.h"

#include "folder_choice.h"
#include "message_box.h"
#include "window_driver.h"
#include "window_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#include <algorithm>

namespace window_driver {

void WindowSession::begin()
{
    startFolder_ = QDir::currentPath();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir::setCurrent(folder_->path()));
    settings_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settings_->isValid());
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::IniFormat, scope, settings_->path());
#ifdef _WIN32
    // In the registry, under a name of this run's own, emptied for each test:
    // two test programs, or one run twice at once, never share it.
    QCoreApplication::setApplicationName(
        QStringLiteral("deckedit-test-%1").arg(QCoreApplication::applicationPid()));
    editor::userSettings().clear();
#endif
    reports.clear();
    reportTitles.clear();
    shownAtReport.clear();
    questions.clear();
    notices.clear();
    answerYes = false;
    folderAnswers.clear();
    folderStarts.clear();
    editor::setFolderChooser([this](const QString& start) {
        folderStarts << QDir::toNativeSeparators(start);
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    });
    editor::setBoxAnswerer([this](editor::BoxKind kind, const QString& title, const QString& text) {
        if (kind == editor::BoxKind::Question || kind == editor::BoxKind::Quit) {
            questions << text;
            return answerYes;
        }
        if (kind == editor::BoxKind::Notice) {
            notices << text;
            return false;
        }
        reportTitles << title;
        reports << text;
        const QWidgetList windows = QApplication::topLevelWidgets();
        shownAtReport << std::any_of(windows.begin(), windows.end(),
                                     [](QWidget* w) { return w->isVisible(); });
        return false;
    });
}

void WindowSession::end()
{
    editor::setBoxAnswerer({});
    editor::setFolderChooser({});
    QDir::setCurrent(startFolder_);
    folder_.reset();
    settings_.reset();
#ifdef _WIN32
    editor::userSettings().clear();
#endif
}

} // namespace window_driver

using namespace window_driver;

void WindowTestBase::activate(TForm1& form)
{
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

void WindowTestBase::checkStartupPlace(const TForm1& form)
{
    const QRect available = form.screen()->availableGeometry();
    const QRect outer = form.frameGeometry();
    QCOMPARE(outer.size(), QSize(std::min(1100, available.width()), std::min(600, available.height())));
    QCOMPARE(outer.top(), std::min(10, available.bottom() + 1 - outer.height()));
    QVERIFY2(outer.left() >= -4 && outer.left() <= 0, qPrintable(QString::number(outer.left())));
}

void WindowTestBase::checkFocusMoves(const TForm1& form, const QList<std::pair<Qt::Key, const char*>>& moves)
{
    for (const auto& [key, expected] : moves) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(focused(form), QString::fromUtf8(expected));
    }
}

void WindowTestBase::click(QAbstractButton* button)
{
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTestBase::clickAt(TForm1& form, const QPoint& place)
{
    QTest::mouseClick(form.grid(), Qt::LeftButton, {}, place + QPoint(5, 5));
}

void WindowTestBase::init()
{
    session.begin();
}

void WindowTestBase::cleanup()
{
    session.end();
}
