#pragma once

// Files for the window tests to open, the designed places they press, how
// they read the window through its accessible interface and how they measure
// what is drawn.

#include "Unit1.h"

#include <QAccessible>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QStatusBar>
#include <QString>
#include <QtTest>

#include <algorithm>
#include <cmath>

inline void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

struct Count {
    int row;
    int deck;
    qint32 value;
};

// 2800 bytes, card by card and deck by deck, little-endian.
inline QByteArray deckFile(const QList<Count>& counts)
{
    QByteArray bytes(2800, '\0');
    for (const Count& c : counts) {
        const int at = ((c.row - 1) * 14 + (c.deck - 1)) * 4;
        const quint32 v = quint32(c.value);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Rows 1 to 50 in order; an empty name is written as "||".
inline QByteArray cardFile(const QByteArray& title, const QList<QByteArray>& names)
{
    QByteArray bytes = "|" + title + "|\r\n";
    for (const QByteArray& name : names)
        bytes += (name.isEmpty() ? QByteArray("||") : name) + "\r\n";
    return bytes;
}

// As the web's accessibility guidelines measure it: 1 for the same colour,
// 21 for black on white.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Designed places in the client area, unscrolled.
inline QPoint plusAt(int row, int deck)
{
    return QPoint(60 * deck + 135, 15 * row + 90);
}

inline QPoint countAt(int row, int deck)
{
    return QPoint(60 * deck + 155, 15 * row + 90);
}

inline QPoint minusAt(int row, int deck)
{
    return QPoint(60 * deck + 175, 15 * row + 90);
}

inline QAccessibleInterface* gridInterface(const TForm1& form)
{
    return QAccessible::queryAccessibleInterface(form.grid());
}

// The grid's accessible part of that role whose rectangle starts at a place
// of the view.
inline QAccessibleInterface* partAt(const TForm1& form, const QPoint& place, QAccessible::Role role)
{
    QAccessibleInterface* grid = gridInterface(form);
    const QPoint onScreen = form.grid()->mapToGlobal(place);
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* part = grid->child(i);
        if (part->role() == role && part->rect().topLeft() == onScreen)
            return part;
    }
    return nullptr;
}

// What the status bar's left part says, as a screen reader reads it.
inline QString statusText(const TForm1& form)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.statusBar());
    return bar ? bar->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Its right part, the summary of what Save will do, and what that says.
inline QLabel* summaryLabel(const TForm1& form)
{
    return form.statusBar()->findChild<QLabel*>(QStringLiteral("saveSummary"));
}

inline QString summaryText(const TForm1& form)
{
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(summaryLabel(form));
    return part ? part->text(QAccessible::Name) : QStringLiteral("<none>");
}
