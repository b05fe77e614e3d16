#pragma once

#include <QString>

// Where a program keeps the user's recipes and its settings. Run from a folder that holds Data/
// (the tests, a portable copy) it works there and keeps its settings beside its executable; an
// installed program, which can write neither beside its executable nor into its shipped folder,
// works in a data folder of the user's own and keeps its settings in the user's configuration.
namespace shell::userfolders {

// The name of the suite's folder under share/ and in the user's data and configuration folders.
inline const QString suite = QStringLiteral("yastovnik");

// The folder the program works in: current when it holds Data/, or when no base is shipped
// (shippedBase has no Data/); otherwise userData, seeded from shippedBase the first time and
// never overwritten afterwards. Throws text::Error naming the folder when seeding fails.
QString workingFolder(const QString &current, const QString &shippedBase, const QString &userData);

// The settings file iniName: in programFolder when the program may write there, otherwise in
// userConfig (created when missing, so that the first saved change can land).
QString settingsFile(const QString &programFolder, const QString &iniName, const QString &userConfig);

} // namespace shell::userfolders
