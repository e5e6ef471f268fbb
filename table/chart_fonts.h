#pragma once
// The face the chart is drawn in, where the system may not have it.

namespace morx::table {

// Adds the fonts in the folder "fonts" beside the program to the toolkit's: the Windows folder
// ships the chart's face, DejaVu Sans, there, with its licence, so that the chart is drawn and
// laid out in the same face as on Linux, where the system has it. Without the folder nothing
// changes. Needs the application object.
void AddFontsBesideProgram();

}  // namespace morx::table
