#pragma once

class QLineEdit;

// A read-only edit that serves as a button: while the mouse button is held on it, it looks
// pressed (a lowered border); released, it rises again. Clicking it takes the focus, so the
// field being edited before commits its value. The look goes with the edit.
void GivePressedLook(QLineEdit& edit);

// Raises an edit of that look again, as when the mouse button is released on it (a message box
// shown while the button was held takes the release away from the edit).
void RaiseLook(QLineEdit& edit);
