/*
 * Applies the four-text real-air check to a current-state column's RH, DOS, Pws and Pw edits,
 * found by row.
 */
#pragma once

#include <gtest/gtest.h>

#include "main/state_column.h"
#include "tests/state/physical_state_check.h"

// Whether a current-state column shows real air (tests/state/physical_state_check.h).
inline ::testing::AssertionResult Shows_Real_Air(const hygrodex::State_Column& column) {
    using hygrodex::Row;
    return Shows_Real_Air(column[Row::RH].text(), column[Row::DOS].text(), column[Row::Pws].text(),
                          column[Row::Pw].text(), 100);
}
