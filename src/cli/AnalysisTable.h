#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// A short table of analyses for people: one line per analysis with the file,
// the application, the comparison system, the annual energy of the drive and
// of the comparison system, the energy cost savings per year and the payback,
// as the window shows them. An analysis that did not reach Energy Savings
// shows "not analysed" and no figures.
QString analysisTable(const QList<QStringList>& rows);

// The line of one analysis (its JSON) in that table.
QStringList analysisRow(const QJsonObject& analysis);
