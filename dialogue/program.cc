#include "dialogue/program.h"

#include <unistd.h>

#include <optional>

#include "dialogue/input_dialogue.h"
#include "dialogue/session.h"
#include "model/calculation_cycle.h"
#include "textio/banner.h"
#include "textio/console.h"
#include "textio/error_output.h"
#include "textio/log_file.h"

namespace looprange {
namespace {

class Program {
 public:
  Program()
      : screen_(STDOUT_FILENO, TextOutput::OnError::raise),
        console_(STDIN_FILENO, screen_) {
    set_before_error_output([this] { flush_screen(); });
  }
  ~Program() { set_before_error_output(nullptr); }

  int run();

 private:
  void start_up();
  void cycle();
  // Flushes the screen, keeping the first failure for end() to report:
  // it runs before anything reaches the error output, where it must not
  // throw.
  void flush_screen();
  int end(int status);

  TextOutput screen_;
  std::optional<int> screen_error_;  // errno of the screen's first failure
  TextOutput log_;  // closed unless the user asked for the log file
  Console console_;
  Session session_;
};

void Program::start_up() {
  screen_.write(banner());
  screen_.write("Do you want to save the result in a logfile, \n");
  screen_.write("which can be imported in a texteditor for printing,(y/n):\n");
  std::string& reply = session_.buffers.choice;
  console_.read_reply(reply);
  if (!reply.empty()) session_.log_answer = reply;
  session_.log_wanted = is_yes(session_.log_answer);
  if (!session_.log_wanted) return;

  screen_.write("The logfile will be named LOGFILE. \n");
  log_.open(create_log_file(), TextOutput::OnError::raise);
  log_.write(banner());
}

void Program::cycle() {
  input_dialogue(session_, console_, log_);
  compute_range(session_.calc, {screen_, log_});

  screen_.write(
      "=================================================================\n");
  log_.write(
      "=======================================================================\n\n");
  // Each finished cycle reaches the disk, so a full disk is noticed at once
  // and a later stop cannot lose it.
  log_.flush();
  session_.repeat = console_.ask_choice(
      "Do you want to do another calculation (Y), or to exit (N): %s\n",
      session_.another_answer, session_.buffers.choice);
}

int Program::run() {
  try {
    start_up();
    do {
      cycle();
    } while (session_.repeat);
  } catch (const EndOfInput&) {
    // No more replies: end as if the user had declined another cycle.
  } catch (const ArithmeticFault& f) {
    write_error(fault_report(f.fault));
    return end(fault_exit_status(f.fault));
  } catch (const LogCreateError& e) {
    write_error(log_failure_line("Cannot create", e.reason));
    return end(kExitOutputFailure);
  } catch (const OutputError& e) {
    if (e.channel == &screen_) {
      if (!screen_error_) screen_error_ = e.error;
      return end(kExitOutputFailure);
    }
    log_.abandon();
    write_error(log_failure_line("Cannot write", e.error));
    return end(kExitOutputFailure);
  }
  return end(kExitNormal);
}

void Program::flush_screen() {
  try {
    screen_.flush();
  } catch (const OutputError& e) {
    if (!screen_error_) screen_error_ = e.error;
  }
}

// Every run ends here: the screen is flushed and the log closed with all
// that was written to it. A screen or a log that failed has lost results,
// which outweighs the status the run would have had.
int Program::end(int status) {
  flush_screen();
  if (screen_error_) {
    screen_.abandon();
    write_error(screen_failure_line(*screen_error_));
    status = kExitOutputFailure;
  }
  try {
    log_.close();
  } catch (const OutputError& e) {
    write_error(log_failure_line("Cannot write", e.error));
    return kExitOutputFailure;
  }
  return status;
}

}  // namespace

int run_program() { return Program().run(); }

}  // namespace looprange
