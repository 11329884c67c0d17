#pragma once
// An empty planner file written by the document itself, for tests that start the program on one.
#include "data/tessarine_doc.h"

#include <QString>

inline QString WriteEmptyPlanner(const QString& path) {
    CTessarineDoc doc;
    doc.OnNewDocument();
    doc.SaveAs(path);
    doc.Close();
    return path;
}
