/*
 * Turns recorded runs into JSON and reads them back, checking each field it uses. Parse deals with
 * syntax and the outer object, then a reader takes the fields through Whole and Text, which name
 * the offending key in `error`. ReadInputs is shared by the bare inputs and the full log. Results
 * are built in a local value and moved out at the end, so a failed read leaves the caller's object
 * untouched. Unknown keys are ignored.
 */
#include "core/RunLog.h"
#include "platform/TextHash.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

// Counted in bytes, and applied to each string read through Text, the level hash and action names
// included.
constexpr size_t kMaxTextLength = 512;  // ticket and version

struct Action {
  RunAction action;
  std::string_view name;
};
// Used in both directions, for writing and reading. An action without a row would be written as
// "?", which ReadInputs refuses.
constexpr Action kActions[] = {{RunAction::Pause, "pause"},
                               {RunAction::Resume, "resume"},
                               {RunAction::Continue, "continue"},
                               {RunAction::GiveUp, "give_up"}};

Json InputsJson(const RunInputs& in) {
  // Starts as an array so that a run without presses writes [] and not null, which the reader
  // would refuse.
  Json presses = Json::array();
  for (const RunPress& p : in.presses) presses.push_back({{"step", p.step}, {"action", RunActionName(p.action)}});
  return {{"seed", in.seed}, {"lives", in.lives}, {"steps", in.steps}, {"taps", in.taps}, {"presses", presses}};
}

// A whole number in [least, most] under `key` of `o`; false with `error` naming the key otherwise.
template <class T>
bool Whole(const Json& o, const char* key, T least, T most, T& out, std::string& error) {
  const auto it = o.find(key);
  if (it == o.end()) {
    error = std::string("\"") + key + "\" is missing";
    return false;
  }
  // A number written as 5.0 is refused here, and so is one too large for 64 bits, which the parser
  // keeps as floating point.
  if (!it->is_number_integer()) {
    error = std::string("\"") + key + "\" is not a whole number";
    return false;
  }
  // The parser keeps every number that is not negative as unsigned; our bounds are never negative.
  const bool fits = it->is_number_unsigned() && it->get<uint64_t>() >= static_cast<uint64_t>(least) &&
                    it->get<uint64_t>() <= static_cast<uint64_t>(most);
  // `out` changes only on success. A value of -1 is stored as signed and therefore ends up as out
  // of range.
  if (fits) out = static_cast<T>(it->get<uint64_t>());
  if (!fits) error = std::string("\"") + key + "\" is out of range";
  return fits;
}

bool Text(const Json& o, const char* key, bool required, std::string& out, std::string& error) {
  const auto it = o.find(key);
  if (it == o.end()) {
    // An absent optional text leaves `out` alone; one that is present must still be a string of
    // permitted length.
    if (!required) return true;
    error = std::string("\"") + key + "\" is missing";
    return false;
  }
  if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxTextLength) {
    error = std::string("\"") + key + "\" is not a short text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Appends to the lists of `in`, so it expects a fresh object. "steps" is read before the taps and
// presses because it bounds both.
bool ReadInputs(const Json& o, RunInputs& in, std::string& error) {
  if (!o.is_object()) {
    error = "\"inputs\" is not an object";
    return false;
  }
  if (!Whole<uint64_t>(o, "seed", 0, std::numeric_limits<uint64_t>::max(), in.seed, error) ||
      !Whole<int>(o, "lives", 0, 1000000, in.lives, error) ||
      !Whole<int64_t>(o, "steps", 0, kRunMaxSteps, in.steps, error))
    return false;
  const auto taps = o.find("taps");
  if (taps == o.end() || !taps->is_array() || taps->size() > static_cast<size_t>(in.steps)) {
    error = "\"taps\" is not a list of at most \"steps\" steps";
    return false;
  }
  int64_t last = 0;
  for (const Json& t : *taps) {
    if (!t.is_number_integer()) {
      error = "a tap is not a whole number";
      return false;
    }
    // A number above the signed range turns negative here and fails the next test.
    const int64_t step = t.get<int64_t>();
    // Strictly rising: with 10 steps, 3 and 7 pass, but 3 and 3 do not, nor does 0 or 11.
    if (step <= last || step > in.steps) {
      error = "the taps are not rising steps from 1 to \"steps\"";
      return false;
    }
    in.taps.push_back(step);
    last = step;
  }
  const auto presses = o.find("presses");
  if (presses == o.end()) return true;  // a run nobody paused
  if (!presses->is_array() || presses->size() > kRunMaxPresses) {
    error = "\"presses\" is not a list of presses";
    return false;
  }
  last = 0;
  for (const Json& p : *presses) {
    RunPress press;
    std::string name;
    // The previous step is the lower bound, so unlike taps, presses may share a step, such as a
    // pause and a resume, and may happen at step 0.
    if (!p.is_object() || !Whole<int64_t>(p, "step", last, in.steps, press.step, error) ||
        !Text(p, "action", true, name, error)) {
      // An entry that is no object skips both readers, so there is no message yet to build on.
      if (error.empty() || !p.is_object()) error = "a press is not {\"step\", \"action\"}";
      error = "a press: " + error + " (steps rise, up to \"steps\")";
      return false;
    }
    bool known = false;
    for (const Action& a : kActions)
      if (a.name == name) {
        press.action = a.action;
        known = true;
      }
    if (!known) {
      error = "a press has an unknown action";
      return false;
    }
    in.presses.push_back(press);
    last = press.step;
  }
  return true;
}

template <class Read>
bool Parse(std::string_view text, std::string& error, Read read) {
  error.clear();
  // The last argument turns exceptions off: bad syntax gives a discarded value, tested next.
  const Json o = Json::parse(text.begin(), text.end(), nullptr, false);
  if (o.is_discarded()) {
    error = "not JSON";
    return false;
  }
  if (!o.is_object()) {
    error = "not a JSON object";
    return false;
  }
  return read(o);
}

}  // namespace

std::string_view RunActionName(RunAction action) {
  for (const Action& a : kActions)
    if (a.action == action) return a.name;
  return "?";
}

std::string LevelHash(std::string_view levelText) { return platform::TextHash(levelText); }

std::string RunInputsToJson(const RunInputs& inputs) { return InputsJson(inputs).dump(); }

// The texts must be valid UTF-8, otherwise dump throws.
std::string RunLogToJson(const RunLog& log) {
  Json o = {{"ticket", log.ticket},   {"level", log.level},          {"level_hash", log.levelHash},
            {"version", log.version}, {"inputs", InputsJson(log.inputs)}, {"score", log.score}};
  // Left out when unset, so that a score of 0 stays distinct from none.
  if (log.worldScore) o["world_score"] = *log.worldScore;
  return o.dump();
}

bool RunInputsFromJson(std::string_view text, RunInputs& out, std::string& error) {
  return Parse(text, error, [&](const Json& o) {
    RunInputs in;
    if (!ReadInputs(o, in, error)) return false;
    out = std::move(in);
    return true;
  });
}

bool RunLogFromJson(std::string_view text, RunLog& out, std::string& error) {
  return Parse(text, error, [&](const Json& o) {
    RunLog log;
    if (!Text(o, "ticket", false, log.ticket, error) || !Whole<int>(o, "level", 1, 1000000, log.level, error) ||
        !Text(o, "level_hash", true, log.levelHash, error) || !Text(o, "version", true, log.version, error) ||
        !Whole<int64_t>(o, "score", 0, kRunMaxScore, log.score, error))
      return false;
    // Optional, but a null or negative value fails the whole log and does not count as absent.
    if (o.contains("world_score")) {
      int64_t world = 0;
      if (!Whole<int64_t>(o, "world_score", 0, kRunMaxScore, world, error)) return false;
      log.worldScore = world;
    }
    const auto inputs = o.find("inputs");
    if (inputs == o.end()) {
      error = "\"inputs\" is missing";
      return false;
    }
    if (!ReadInputs(*inputs, log.inputs, error)) return false;
    out = std::move(log);
    return true;
  });
}
