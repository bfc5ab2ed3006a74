// Preparation of the q7Mu logger-resident PDF: the placeholders of the first page go into the
// sector's first PDF block, those of the second page (humidity, or an HT model's ambient
// channel) into the second, each blanked so that the logger can write its values there; the
// file keeps its size.
#include "cq7mu.h"

#include "pdf/cpdf.h"

// The label as the template wrote it, in the PDF writer's translation.
QString Cq7Mu::PdfLabel(const char* source)
{
    return CPdf::TemplateLabel(tr(source), source);
}
