#pragma once
// The form's widths suit the English texts; a translation may need more room.

class QWidget;

// Every label, button, group box and combo box below root whose form width (an explicit minimum
// that the layout takes instead of the text's, or a maximum) is narrower than its text gets
// the text's width.
void FitWidthsToTexts(QWidget* root);

// The same now and whenever root lays its children out again: a widget shown later (the
// buttons of a mode) makes its box or page need more room.
void KeepWidthsFitToTexts(QWidget* root);
