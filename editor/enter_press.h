#pragma once

class QAbstractButton;

// Enter, on the main keys or the keypad, presses the button while it has the
// focus, as Space does. The filter that does it belongs to the button.
void pressOnEnter(QAbstractButton* button);
