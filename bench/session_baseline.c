/* The yardstick for the session benchmark: a plain C program that computes
 * nothing and only writes the same screen and log bytes as one calculator
 * cycle, reading one reply after each prompt. The start-up text up to the
 * log question is read from piece.0, the pieces of a cycle's screen text, one
 * per reply, from piece.1 .. piece.N, and the log text of a cycle from
 * log.cycle, all in the current directory.
 * Usage: session_baseline N_PIECES [noflush]  (replies on standard input) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char* slurp(const char* name) {
  FILE* f = fopen(name, "rb");
  if (!f) {
    perror(name);
    exit(2);
  }
  fseek(f, 0, SEEK_END);
  long n = ftell(f);
  fseek(f, 0, SEEK_SET);
  char* text = malloc((size_t)n + 1);
  if (fread(text, 1, (size_t)n, f) != (size_t)n) exit(2);
  text[n] = 0;
  fclose(f);
  return text;
}

int main(int argc, char** argv) {
  int pieces = atoi(argv[1]);
  int flush = !(argc > 2 && strcmp(argv[2], "noflush") == 0);
  char** piece = malloc(sizeof(char*) * (size_t)pieces);
  char name[32];
  for (int i = 0; i < pieces; ++i) {
    snprintf(name, sizeof name, "piece.%d", i + 1);
    piece[i] = slurp(name);
  }
  char* log_text = slurp("log.cycle");
  char reply[40];
  fputs(slurp("piece.0"), stdout);
  if (flush) fflush(stdout);
  if (!fgets(reply, sizeof reply, stdin)) return 1;
  FILE* log = fopen("LOGFILE", "w");
  for (;;) {
    for (int i = 0; i < pieces; ++i) {
      if (i == pieces - 1) fputs(log_text, log);
      fputs(piece[i], stdout);
      if (flush) fflush(stdout);
      if (!fgets(reply, sizeof reply, stdin)) goto done;
      if (i == pieces - 1 && (reply[0] == 'n' || reply[0] == 'N')) goto done;
    }
  }
done:
  fclose(log);
  return 1;
}
