#pragma once

// What an editor dialog hands back to the list that opened it, with its record.
enum class EventOpreate {
  Modify = 0,  // the list's selected entry takes the record
  Add = 1,     // the record is appended
  Delete = 2,  // the selected entry is removed
};
