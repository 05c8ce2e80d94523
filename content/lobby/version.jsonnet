// The lobby's build number, which it shows in a corner.
{ 'res/ver.txt': '1\n' }
