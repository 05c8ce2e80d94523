// The number of the newest update archive. 1 means that there is none.
{ 'ver.txt': '1\n' }
