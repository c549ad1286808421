#pragma once
// How an editor names a field in its messages: by the captions the planner sees on
// the form, not by the data item's key.
#include "SrcBA/FormUtils.h"
#include "SrcBA/UBTdataIO.h"

#include <string>

class TControl;
class TForm;

// The caption of a control as the form shows it: for a grid cell its column head (and
// row head), for another control the label or check box on its line to its left (else
// the one above it); headed by the titled panel or page it lies on.
std::string ControlCaption(const TControl &control, int col = -1, int row = -1);

// The field name of a row shown by a control of `form`, with the decimals of the row's
// default; the row's description when no control of the form shows it.
TFieldName FieldNameOfRow(const TForm &form, const TDataItem &row);
