#pragma once

class CommandSender;
class ConsoleSink;
class ProjectorRegistry;
class SchedulerHost;

// Runs one due scheduled task: powers the projectors of its group on or off,
// writes the console line "--- Scheduling <group> Power On ---HH:mm:ss" and
// stamps the task's last run in the project file. Returns false, having done
// nothing, when no projector is connected or the project file cannot be read;
// the caller then announces no run.
bool runScheduledTask(const SchedulerHost &groups, const ProjectorRegistry &registry, CommandSender &sender,
                      ConsoleSink &console, int id);
