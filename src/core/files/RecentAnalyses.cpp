/*
 * Keeps the list of recent files at a fixed length and moves it to and from the settings store,
 * which is opened and closed around each pass.
 */
#include "core/files/RecentAnalyses.h"

#include "core/settings/RegistryStore.h"

static_assert(std::size(MainWindowSettingKeys::RecentFiles) == std::tuple_size_v<RecentList>);

void pushRecentAnalysis(RecentList& list, const QString& fileName)
{
    // Runs from the end so that each name is copied before its place is overwritten: A, B, C, D
    // with N pushed becomes N, A, B, C.
    for (std::size_t i = list.size() - 1; i > 0; --i)
        list[i] = list[i - 1];
    list[0] = fileName;
}

void removeRecentDuplicates(RecentList& list)
{
    // With A, B, A, C the pass for x = 0 clears place 2, which leaves A, B, empty, C.
    for (std::size_t x = 0; x < list.size(); ++x)
        for (std::size_t y = 0; y < list.size(); ++y)
            if (x != y && list[y] == list[x])
                list[y].clear();
}

RecentList readRecentAnalyses(RegistryStore& store)
{
    RecentList list;
    store.open();
    for (int i = 0; i < int(list.size()); ++i)
        list[i] = store.read(MainWindowSettingKeys::RecentFiles[i]);
    store.close();
    return list;
}

void writeRecentAnalyses(RegistryStore& store, const RecentList& list)
{
    store.open();
    for (int i = 0; i < int(list.size()); ++i)
        store.write(MainWindowSettingKeys::RecentFiles[i], list[i]);
    store.close();
}
