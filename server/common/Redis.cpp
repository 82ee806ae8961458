/*
 * Sends commands over one blocking hiredis connection and copies the replies into values that own
 * their memory. Every command goes through Pipeline, which connects on first use; Command is a
 * pipeline of one, and Script builds on Command. A connection failure drops the context and
 * throws, so the next call connects afresh. The context is used without a lock, so an object must
 * not be used by two threads at once.
 */
#include "server/common/Redis.h"

#include <hiredis/hiredis.h>

#include "server/common/Crypto.h"

namespace server {
namespace {

// Deep copy, recursing into arrays, so that the caller of hiredis can free the original straight
// afterwards.
RedisReply Copy(const redisReply* r) {
  RedisReply out;
  switch (r->type) {
    case REDIS_REPLY_STRING: out.type = RedisReply::Type::String; out.str.assign(r->str, r->len); break;
    case REDIS_REPLY_STATUS: out.type = RedisReply::Type::Status; out.str.assign(r->str, r->len); break;
    case REDIS_REPLY_ERROR: out.type = RedisReply::Type::Error; out.str.assign(r->str, r->len); break;
    case REDIS_REPLY_INTEGER: out.type = RedisReply::Type::Integer; out.integer = r->integer; break;
    case REDIS_REPLY_ARRAY:
      out.type = RedisReply::Type::Array;
      out.elements.reserve(r->elements);
      for (size_t i = 0; i < r->elements; ++i) out.elements.push_back(Copy(r->element[i]));
      break;
    default: break;  // nil
  }
  return out;
}

// Splits milliseconds into the two fields: 1500 becomes 1 s and 500,000 microseconds.
timeval ToTimeval(int ms) { return timeval{ms / 1000, (ms % 1000) * 1000}; }

}  // namespace

// Reads the elements as a flat name, value, name, value list. An absent name and an empty value
// both give an empty string.
std::string RedisReply::Field(std::string_view name) const {
  for (size_t i = 0; i + 1 < elements.size(); i += 2)
    if (elements[i].str == name) return elements[i + 1].str;
  return {};
}

RedisAddress ParseRedisAddress(std::string_view hostPort) {
  RedisAddress a;
  const auto colon = hostPort.rfind(':');
  if (colon == std::string_view::npos) {
    a.host = std::string(hostPort);
  } else {
    a.host = std::string(hostPort.substr(0, colon));
    a.port = std::stoi(std::string(hostPort.substr(colon + 1)));
  }
  return a;
}

Redis::Redis(RedisAddress address, int timeoutMs) : address_(std::move(address)), timeoutMs_(timeoutMs) {}

Redis::~Redis() { Drop(); }

void Redis::Drop() {
  if (context_) redisFree(context_);
  context_ = nullptr;
}

void Redis::Connect() {
  if (context_) return;
  context_ = redisConnectWithTimeout(address_.host.c_str(), address_.port, ToTimeval(timeoutMs_));
  if (!context_ || context_->err) {
    // The message is copied before Drop frees the context that holds it.
    const std::string why = context_ ? context_->errstr : "out of memory";
    Drop();
    throw RedisError("redis " + address_.host + ":" + std::to_string(address_.port) + ": " + why);
  }
  redisSetTimeout(context_, ToTimeval(timeoutMs_));
}

void Redis::SetTimeoutMs(int timeoutMs) {
  timeoutMs_ = timeoutMs;
  if (context_) redisSetTimeout(context_, ToTimeval(timeoutMs_));
}

// Queues all commands, then reads exactly one reply for each, in order. An error reply from Redis
// is returned in its place; only a connection failure throws.
std::vector<RedisReply> Redis::Pipeline(const std::vector<std::vector<std::string>>& commands) {
  Connect();
  std::vector<const char*> argv;
  std::vector<size_t> lengths;
  for (const auto& args : commands) {
    argv.clear();
    lengths.clear();
    for (const auto& a : args) {
      argv.push_back(a.data());
      lengths.push_back(a.size());
    }
    // hiredis formats the command into its own buffer here, so the argument arrays can be reused
    // for the next one.
    if (redisAppendCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lengths.data()) != REDIS_OK) {
      const std::string why = context_->errstr;
      Drop();
      throw RedisError("redis: " + why);
    }
  }
  std::vector<RedisReply> replies;
  replies.reserve(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    void* raw = nullptr;
    if (redisGetReply(context_, &raw) != REDIS_OK || !raw) {
      const std::string why = context_->err ? context_->errstr : "no reply";
      // Replies still unread would be taken for answers to later commands, so the connection
      // cannot be kept. Nothing is resent, as Redis may already have run some of the commands.
      Drop();
      throw RedisError("redis: " + why);
    }
    replies.push_back(Copy(static_cast<redisReply*>(raw)));
    freeReplyObject(raw);
  }
  return replies;
}

RedisReply Redis::Command(const std::vector<std::string>& args) { return std::move(Pipeline({args}).front()); }

// Tries the script by its SHA-1 first and sends the source only when Redis does not know it, for
// instance after a restart. Unlike Command, it turns an error reply into an exception.
RedisReply Redis::Script(const std::string& source, const std::vector<std::string>& keys,
                         const std::vector<std::string>& args) {
  std::vector<std::string> command{"EVALSHA", Sha1Hex(source), std::to_string(keys.size())};
  command.insert(command.end(), keys.begin(), keys.end());
  command.insert(command.end(), args.begin(), args.end());
  RedisReply reply = Command(command);
  // NOSCRIPT means that nothing was run, so repeating the command cannot apply it twice.
  if (reply.IsError() && reply.str.rfind("NOSCRIPT", 0) == 0) {
    Command({"SCRIPT", "LOAD", source});
    reply = Command(command);
  }
  if (reply.IsError()) throw RedisError("redis script: " + reply.str);
  return reply;
}

}  // namespace server
