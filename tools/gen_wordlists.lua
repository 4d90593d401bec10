-- Writes the banned-word lists of the sample client: made-up words, never a real list.
--   lua5.1 tools/gen_wordlists.lua CLIENT_ROOT
-- A fixed seed makes every run write the same bytes: CHS offstringingame (keys 1-30385) and offstringlogin
-- (1-6761) of Chinese characters, and one Thai list (1-859) under both names in the XMT area.
local root = assert(arg[1], "usage: lua5.1 tools/gen_wordlists.lua CLIENT_ROOT")

-- Park-Miller minimal standard generator: every product stays exact in a double.
local state = 20261229
local function rand(n)
  state = (state * 16807) % 2147483647
  return state % n
end

local function utf8(cp)
  if cp < 0x800 then
    return string.char(0xC0 + math.floor(cp / 0x40), 0x80 + cp % 0x40)
  end
  return string.char(0xE0 + math.floor(cp / 0x1000), 0x80 + math.floor(cp / 0x40) % 0x40, 0x80 + cp % 0x40)
end

-- Words of `min` to `max` characters drawn by `char`, each word once.
local function words(count, min, max, char)
  local out, seen = {}, {}
  while #out < count do
    local parts = {}
    for i = 1, min + rand(max - min + 1) do parts[i] = char(i) end
    local w = table.concat(parts)
    if not seen[w] then
      seen[w] = true
      out[#out + 1] = w
    end
  end
  return out
end

local function han() return utf8(0x4E00 + rand(0x9FA5 - 0x4E00 + 1)) end
-- Thai: consonants, each second letter a following vowel sign or a consonant.
local function thai(i)
  if i % 2 == 0 and rand(2) == 0 then return utf8(0x0E30 + rand(10)) end
  return utf8(0x0E01 + rand(0x0E2E - 0x0E01 + 1))
end

-- The upstream layout: explicit keys, the field at the brace's indentation, CR LF line ends.
local function write(area, name, list)
  local path = root .. "/Assets/Shipdata/Database/" .. area .. "/" .. name .. ".lua"
  local f = assert(io.open(path, "wb"))
  f:write("local ", name, " = \r\n{\r\n")
  for k, w in ipairs(list) do
    f:write("    [", k, "] =\r\n    {\r\n    offstring = \"", w, "\"\r\n    }", k < #list and "," or "", "\r\n")
  end
  f:write("}\r\nreturn ", name, "\r\n")
  f:close()
end

write("CHS", "offstringingame", words(30385, 2, 9, han))
write("CHS", "offstringlogin", words(6761, 2, 3, han))
local xmt = words(859, 3, 6, thai)
write("XMT", "offstringingame", xmt)
write("XMT", "offstringlogin", xmt)
