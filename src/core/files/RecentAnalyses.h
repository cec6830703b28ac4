#pragma once

#include <QString>
#include <array>

class RegistryStore;

// The four most recently saved analyses, newest first (H1..H4).
using RecentList = std::array<QString, 4>;

// Puts a name at the head of the list; the others move down and the oldest
// drops out. Duplicates are not looked for here.
void pushRecentAnalysis(RecentList& list, const QString& fileName);

// Empties every later copy of a name, comparing the pairs (H1,H2), (H1,H3),
// (H1,H4), (H2,H1), (H2,H3), ... (H4,H3) in this order; the list keeps its
// places (it is not compacted).
void removeRecentDuplicates(RecentList& list);

// Reads and writes the list as FHIS / H1..H4.
RecentList readRecentAnalyses(RegistryStore& store);
void writeRecentAnalyses(RegistryStore& store, const RecentList& list);
