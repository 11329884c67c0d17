#pragma once
// The command-line modes that need no window system: the agenda, the import, the export, the sync
// and the next reminder. Each reads its values from the command line and returns the process exit code.
class CommandLine;

int RunAgendaMode(const CommandLine& line);
int RunImportMode(const CommandLine& line);
int RunExportMode(const CommandLine& line);
int RunSyncMode(const CommandLine& line);
int RunNextMode(const CommandLine& line);
