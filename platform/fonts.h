#pragma once
// The forms and tables ask for fonts by their Windows names ("Courier New", "Helvetica",
// "Calibri"), laid out with the metrics those names have there. Each is answered here by its
// metric-compatible family from the install list, as Windows answers "Helvetica" with Arial, so
// the window looks the same whichever other fonts a machine has (ghostscript's URW fonts would
// otherwise answer "Helvetica" with a taller face).

namespace Platform {

// Called once, before the first widget.
void AnswerWindowsFontNames();

} // namespace Platform
