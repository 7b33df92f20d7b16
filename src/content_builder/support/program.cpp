/*
 * Starts a child process with one end of a socket pair as its standard input, feeds it through the
 * other end and waits for its exit status. The child's end is closed on this side once it has been
 * spawned, and the writing side is shut down before the wait, so that the child can see its input
 * end.
 */
#include "content_builder/support/program.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <stdexcept>

#include "content_builder/support/handle.h"

namespace content_builder {
namespace {

pid_t Spawn(std::vector<std::string>& arguments, Descriptor input) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both ends of the pair close on exec, but the copy that dup2 makes does not, so the child keeps
  // its standard input and nothing else of the pair.
  posix_spawn_file_actions_adddup2(&actions, input.Number(), STDIN_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0] + "; is it installed?");
  return child;
}

// A program that has gone away is noticed by its exit status.
void Send(const Descriptor& socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) return;
    // A send may take fewer bytes than it was offered, so the loop goes on with the rest.
    bytes.remove_prefix(sent);
  }
}

}  // namespace

void RunProgram(std::vector<std::string> arguments, const std::function<void(const InputSink&)>& feed) {
  // A socket, unlike a pipe, can be written to without risking SIGPIPE.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("out of descriptors");
  const Descriptor ours(ends[0]);
  const pid_t child = Spawn(arguments, Descriptor(ends[1]));
  if (feed) feed([&](std::string_view bytes) { Send(ours, bytes); });
  // Without this, a program that reads to the end of its input would wait for more, and waitpid
  // would wait for the program.
  shutdown(ours.Number(), SHUT_WR);

  int status = 0;
  // The raw status is 0 just for a normal exit with code 0, so death by a signal counts as failure
  // too.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(arguments[0] + " failed");
}

}  // namespace content_builder
