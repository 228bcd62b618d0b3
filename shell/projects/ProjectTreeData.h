#pragma once
// What the tree of projects and mechanisms shows, read from the projects database apart from any
// widget: projects in id order, each with its mechanisms in id order, and the name of the system a
// mechanism has selected. Mechanisms whose project does not exist (ProjectID 0 or a deleted project)
// are gathered under one node "(No project)", so they can still be opened, moved or deleted.
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace shell {

struct TreeMechanism {
    std::int32_t mechId = 0;
    QString name;
    QString mechType;
    QString systemName;    // empty when none is selected or it is not in the catalog
    QString Label() const; // the name and the system's, each isolated (common/texts/Isolated.h)
};

struct TreeProject {
    std::int32_t projectId = 0; // 0: the "(No project)" node
    QString name;
    std::vector<TreeMechanism> mechanisms;
};

QString NoProjectText(); // "(No project)"

// Reads the tree from the open shared databases; the catalog recordsets are not moved.
std::vector<TreeProject> ProjectTreeRead();

// The versions of the tables the tree is read from (dao::Database::TableVersion): while they are the same, a tree
// read before shows what a read now would. Another window's write (a system selected, a mechanism renamed) or a
// file opened anew changes them. Empty when a table cannot be looked at.
std::vector<quint64> ProjectTreeSources();

} // namespace shell
