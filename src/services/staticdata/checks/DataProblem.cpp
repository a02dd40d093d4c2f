/*
 * Formats a problem as its location from TableLoadError::Where, a colon and its text.
 */
#include "services/staticdata/checks/DataProblem.h"

#include "services/staticdata/TableLoadError.h"

namespace Services {

std::string DataProblem::ToString() const { return TableLoadError::Where(FileName, Row, Column, Line) + ": " + Text; }

} // namespace Services
