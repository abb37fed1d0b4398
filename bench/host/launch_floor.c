/* The floor of a launch: the file work the launcher does for it, with the
 * same flushes (the program's record read and written back, the launch
 * script written under a temporary name and renamed, Memory.zym, every
 * file written committed on close, the directory after the rename; the
 * group directory and the settings only read, closed without a flush),
 * then the program line run through the user's shell as zymmenu runs it
 * ($SHELL when it is an absolute path to a program, else /bin/sh). Prints
 * the monotonic time (ns) at its start; the program stamps its own start.
 *   launch_floor MENU_DIR WORK_DIR COMMAND */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int Open(const char* dir, const char* name, int flags) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, name);
  return open(path, flags, 0644);
}

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  const char* menu = argv[1];
  int dat = Open(menu, "ZYMMENU.DAT", O_RDWR), cfg = Open(menu, "ZYMMENU.CFG", O_RDWR);
  int mn2 = Open(menu, "ZYMMENU.MN2", O_RDWR);
  char record[125];
  if (dat < 0 || cfg < 0 || mn2 < 0 || pread(mn2, record, sizeof record, 0) != sizeof record)
    return 1;
  int script = Open(menu, ".ZYMMENU.BAT.floor", O_WRONLY | O_CREAT | O_TRUNC);
  const char lines[] =
      "ZYMSHELL\r\nC:\r\nCD\\WORK                 \r\nR                    \r\n"
      "C:\r\nCD\\ZYM\\MENU\r\nZYMMENU\r\n";
  if (script < 0 || write(script, lines, strlen(lines)) < 0) return 1;
  if (pwrite(mn2, record, sizeof record, 0) != sizeof record) return 1;
  fsync(script);
  close(script);
  char from[4096], to[4096];
  snprintf(from, sizeof from, "%s/.ZYMMENU.BAT.floor", menu);
  snprintf(to, sizeof to, "%s/ZYMMENU.BAT.floor", menu);
  rename(from, to);
  int dir = open(menu, O_RDONLY | O_DIRECTORY);
  fsync(dir);
  close(dir);
  int memory = Open(menu, "Memory.zym", O_RDWR | O_CREAT);
  if (memory < 0 || pwrite(memory, "\x02\x00 2", 4, 0) != 4) return 1;
  fsync(memory);
  close(memory);
  fsync(mn2);
  close(mn2);
  close(dat);
  close(cfg);
  printf("%llu\n", (unsigned long long)t.tv_sec * 1000000000ull + (unsigned long long)t.tv_nsec);
  fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(argv[2]) != 0) _exit(127);
    const char* shell = getenv("SHELL");
    if (!shell || shell[0] != '/' || access(shell, X_OK) != 0) shell = "/bin/sh";
    execl(shell, shell, "-c", argv[3], (char*)NULL);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return 0;
}
