#pragma once
// One connection to Redis through hiredis, for one thread. A command that fails on the network
// drops the connection and throws RedisError; the next command connects again, so a service or
// worker rides out a Redis restart (the caller answers 503 or retries the batch meanwhile).
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct redisContext;
struct redisReply;

namespace server {

struct RedisError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A reply copied out of hiredis's tree, so it outlives the connection's buffers.
struct RedisReply {
  enum class Type { Nil, String, Integer, Array, Status, Error };
  Type type = Type::Nil;
  std::string str;  // String, Status, Error
  long long integer = 0;
  std::vector<RedisReply> elements;

  bool IsNil() const { return type == Type::Nil; }
  bool IsError() const { return type == Type::Error; }
  // Array of field, value pairs (HGETALL) as a lookup; empty strings for missing fields.
  std::string Field(std::string_view name) const;
};

struct RedisAddress {
  std::string host = "127.0.0.1";
  int port = 6379;
};

class Redis {
 public:
  explicit Redis(RedisAddress address, int timeoutMs = 2000);
  ~Redis();
  Redis(const Redis&) = delete;
  Redis& operator=(const Redis&) = delete;

  // Runs one command; arguments are passed as binary-safe strings, never formatted into a
  // command line, so no value a client sent can change what the command does.
  RedisReply Command(const std::vector<std::string>& args);
  // Sends several commands in one round trip and reads their replies in order.
  std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands);
  // Runs a Lua script by its SHA, loading it first when this Redis does not know it yet
  // (after a restart, or on a new server).
  RedisReply Script(const std::string& source, const std::vector<std::string>& keys,
                    const std::vector<std::string>& args);

  // Sets the read timeout of the connection (a blocking XREADGROUP needs more than a command).
  void SetTimeoutMs(int timeoutMs);

 private:
  void Connect();
  void Drop();

  RedisAddress address_;
  int timeoutMs_;
  redisContext* context_ = nullptr;
};

RedisAddress ParseRedisAddress(std::string_view hostPort);  // "127.0.0.1:6379"

}  // namespace server
