#pragma once

class GridView;
struct GridButton;

// Screen readers see the grid view as a table of its parts: per row with a
// card and per deck, the "+" push button, the count as static text and the
// "-" push button, in that order. Each button is named for what it does and
// is pressed through its press action as by a click.

// Makes Qt build the grid's accessible interface; once per program.
void installGridAccessibility();

// The index of a part among the view's accessible children, or -1.
int gridAccessibleIndexOfButton(const GridView& view, const GridButton& button);
int gridAccessibleIndexOfCount(const GridView& view, int row, int deck);
