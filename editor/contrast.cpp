#include "contrast.h"

#include <QtGlobal>
#include <algorithm>

namespace editor {

namespace {

// x to the power 12/5, for 0 < x <= 1: x squared times the square of its
// fifth root, which Newton's method reaches from 1, falling, to the last
// place. Written out so that the program needs no maths library, which the
// dynamic loader would search ahead of the C library for each symbol it
// looks up at start-up.
double toTheTwelveFifths(double x)
{
    double root = 1;
    for (int step = 0; step < 64; ++step) {
        const double squared = root * root;
        const double next = root - (squared * squared * root - x) / (5 * squared * squared);
        if (!(next < root))
            break;
        root = next;
    }
    return x * x * root * root;
}

double relativeLuminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : toTheTwelveFifths((value + 0.055) / 1.055);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double minimum)
{
    if (contrastRatio(colour, background) >= minimum)
        return colour;
    const QColor end = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    // Contrast grows steadily towards the end colour: the least share of it
    // that is enough, found in 16 halvings.
    double low = 0;
    double high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (contrastRatio(mixed(colour, end, middle), background) >= minimum ? high : low) = middle;
    }
    return mixed(colour, end, high);
}

} // namespace editor
